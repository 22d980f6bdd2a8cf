-- The hired cleaner: she comes in at the back room's door and waves, then one cleaner works at each
-- task's corner, each watched by a camera of her spot that the split screen shows as a live tile.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"

local tasks = { "擦盘子", "擦水渍", "擦油渍", "扫地", "擦窗户" }
-- Where she works in each corner, and where her camera looks from.
local work = { { -.45, 0, .55, 120 }, { .2, 0, .5, 240 }, { .5, 0, .5, 235 }, { -.3, 0, .55, 125 }, { .45, 0, .25, 235 } }

local spots, paths = {}, {}
for i, name in ipairs(tasks) do
  local w = work[i]
  local o = set.origin(i - 1)
  spots[#spots + 1] = T.object { name, at = o, active = false,
    set.cleaner("Cleaner", "clean/cleaner_work", { prefix = "Spots/" .. name .. "/Cleaner/", at = { w[1], w[2], w[3] }, rot = { 0, w[4], 0 } }),
    T.object { "Cam", at = { 0, 1.35, 2.3 }, rot = { 18, 180, 0 }, C.Camera { fieldOfView = 42, nearClip = .1, farClip = 20,
      background = { .56, .87, .82, 1 } } },
  }
  paths[#paths + 1] = "Spots/" .. name
end

return T.template(T.object { "清洁工动画",
  C.CleanerAnimControl { CleanAnimItemList5 = paths, CleanerAtTheDoor = "AtDoor", DoorCameraPoint = "DoorCamera" },
  set.cleaner("AtDoor", "clean/cleaner", { prefix = "AtDoor/", at = { 38, 0, .9 }, rot = { 0, 0, 0 }, active = false }),
  T.object { "DoorCamera", at = { 38, 1.2, 3.3 }, rot = { 8, 180, 0 } },
  T.object { "Spots", table.unpack(spots) },
})
