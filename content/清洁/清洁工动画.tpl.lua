-- The hired cleaner: she comes in at the back room's door and waves, then one cleaner works at each
-- task's corner, each watched by a camera of her spot that the split screen shows as a live tile.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"

local tasks = { "擦盘子", "擦水渍", "擦油渍", "扫地", "擦窗户" }
-- Where she works in each corner, and which way she faces (degrees about y): beside her task, turned
-- halfway to the room, so she is seen at work from the front. At the room's two ends she stands on the
-- end's side of her task, facing inward, so her camera looks along the room and not past its end.
local work = { { .5, 0, .6, 280 }, { .25, 0, .55, 280 }, { .55, 0, .55, 285 }, { -.3, 0, .6, 80 }, { -.5, 0, .35, 80 } }

-- Her camera films her from the front: it stands between the way she faces and the room's open side
-- (+z, away from the corner's walls, weighted more), looking back at her chest, so a tile shows her face
-- and her hands at the task rather than her back, and little of the next corner.
local kCamDistance, kCamHeight, kChest = 2.2, 1.35, .75
local function camFor(w)
  local yaw = math.rad(w[4])
  local fx, fz = math.sin(yaw), math.cos(yaw) + 1.5
  local n = math.sqrt(fx * fx + fz * fz)
  fx, fz = fx / n, fz / n
  local at = { w[1] + fx * kCamDistance, kCamHeight, w[3] + fz * kCamDistance }
  local pitch = math.deg(math.atan(kCamHeight - kChest, kCamDistance))
  return at, { pitch, math.deg(math.atan(-fx, -fz)), 0 }
end

local spots, paths = {}, {}
for i, name in ipairs(tasks) do
  local w = work[i]
  local o = set.origin(i - 1)
  spots[#spots + 1] = T.object { name, at = o, active = false,
    set.cleaner("Cleaner", "clean/cleaner_work", { prefix = "Spots/" .. name .. "/Cleaner/", at = { w[1], w[2], w[3] }, rot = { 0, w[4], 0 } }),
    (function()
      local at, rot = camFor(w)
      return T.object { "Cam", at = at, rot = rot, C.Camera { fieldOfView = 42, nearClip = .1, farClip = 20,
        background = { .56, .87, .82, 1 } } }
    end)(),
  }
  paths[#paths + 1] = "Spots/" .. name
end

return T.template(T.object { "清洁工动画",
  C.CleanerAnimControl { CleanAnimItemList5 = paths, CleanerAtTheDoor = "AtDoor", DoorCameraPoint = "DoorCamera" },
  set.cleaner("AtDoor", "clean/cleaner", { prefix = "AtDoor/", at = { 38, 0, .9 }, rot = { 0, 0, 0 }, active = false }),
  T.object { "DoorCamera", at = { 38, 1.2, 3.3 }, rot = { 8, 180, 0 } },
  T.object { "Spots", table.unpack(spots) },
})
