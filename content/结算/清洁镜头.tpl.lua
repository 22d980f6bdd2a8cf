-- The live views of the settlement's cleaning tiles: a camera over each place of the Western dining
-- room the day's cleaning tasks work on (the tables by the window and in front, the door mat, the
-- counter and the floor's middle), each filming into its tile.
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

local s = L.seats
local spots = {
  spot("Window", { s[1][1], .4, s[1][2] }, 20, 1.6, 2.4),
  spot("Front", { s[2][1], .4, s[2][2] }, 10, 1.6, 2.4),
  spot("Door", { L.door[1] + .6, 0, L.door[3] }, -60, 1.4, 2),
  spot("Counter", { L.counter[1], .6, L.counter[3] - .4 }, 0, 1.3, 2.4),
  spot("Middle", { s[6][1], .3, s[6][2] }, 30, 1.8, 2.6),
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
