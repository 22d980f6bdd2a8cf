-- The live views of the settlement's cleaning tiles: a camera over each place of the cleaned Western
-- dining room, each filming into its tile.
local T = require "kit.template"
local L = require "restaurant.layout"
local C = T.C

-- A camera spot looking down at `at` from `back` metres away and `up` metres above it.
local function spot(name, at, yaw, up, back)
  local a = math.rad(yaw)
  local from = { at[1] - math.sin(a) * back, at[2] + up, at[3] - math.cos(a) * back }
  local pitch = math.deg(math.atan(up, back))
  return T.object { name, active = false,
    T.object { "Camera", at = from, rot = { pitch, yaw, 0 },
      C.Camera { fieldOfView = 34, nearClip = .2, farClip = 20, depth = -2, background = { 1, .92, .82, 1 } } } }
end

-- The room is shown without its tables then (the settlement puts the table slots away), so each
-- camera frames something of the room a child knows: the window, the plant corner, the door and its
-- mat, the counter, and the swept floor with the back wall.
local K = L.K
local spots = {
  spot("Window", { -2.3 * K, 1.2, 2.9 * K }, 0, .45, 2.7),
  spot("Front", { 3.5 * K, .55, 2.1 * K }, 35, .9, 2.4),
  spot("Door", { L.door[1] - .1, .8, L.door[3] }, -75, .7, 2.7),
  spot("Counter", { L.counter[1], .6, L.counter[3] - .4 }, 0, 1.3, 2.4),
  spot("Middle", { -.9, .3, .9 }, -12, 2.2, 3.8),
}
local names = { "Window", "Front", "Door", "Counter", "Middle" }
local function list(n)
  local out = {}
  for i = 1, n do out[i] = names[i] end
  return out
end

return T.template(T.object { "结算清洁镜头",
  C.CleanSettlementSplitScreenCameraControl { CleanAnimItemList1 = list(1), CleanAnimItemList2 = list(2),
                                              CleanAnimItemList3 = list(3), CleanAnimItemList5 = list(5) },
  spots,
})
