-- A table to try the customers at: the dining room's corner with one table and four chairs, the waiter
-- by the counter and the coin bar. A group walks in, sits, orders with a tap on the table, is served,
-- eats, pays and leaves (CustomerTryOut). It is no build scene: it is opened by its name.
-- The room is the showcase's shell turned to the floor's view: the camera looks along +x and -z, so the
-- customers at seats 3 and 4 show it their backs.
local T = require "kit.template"
local fx = require "kit.fx"
local room = require "kit.room"
local C = T.C

local K = room.scale
local TABLE = { -.6, 0, .3 }
-- Seat 1 to 4 around the table, each with the facing of the customer on it.
-- (The table's tap box keeps agents 0.7 from its middle, so the seats lie just outside it.)
local seats = { { .78, 0, 0, -90 }, { 0, 0, -.78, 0 }, { 0, 0, .78, 180 }, { -.78, 0, 0, 90 } }

local function piece(name, mesh, x, y, z, t)
  t = t or {}
  return T.object { name, at = { x * K, y * K, z * K }, rot = { 0, t.ry or 0, 0 }, scale = (t.s or 1) * K,
                    C.MeshRenderer { mesh = mesh, castShadows = t.shadows ~= false, staticShadow = true } }
end

local function table()
  local objects, seatPaths, coinPaths, foodPaths = {}, {}, {}, {}
  for i, s in ipairs(seats) do
    local len = math.sqrt(s[1] * s[1] + s[3] * s[3])
    local dx, dz = s[1] / len, s[3] / len
    objects[#objects + 1] = T.object { "Seat" .. i, at = { TABLE[1] + s[1], 0, TABLE[3] + s[3] } }
    objects[#objects + 1] = T.object { "Chair" .. i, at = { TABLE[1] + s[1] * 1.02, 0, TABLE[3] + s[3] * 1.02 }, rot = { 0, s[4], 0 },
                                       C.MeshRenderer { mesh = "room/chair_" .. (i % 2 == 0 and "blue" or "green"), staticShadow = true } }
    objects[#objects + 1] = T.object { "Food" .. i, at = { TABLE[1] + dx * .26, .47, TABLE[3] + dz * .26 }, rot = { 0, s[4], 0 } }
    objects[#objects + 1] = T.object { "Coins" .. i, at = { TABLE[1] + dx * .3 - dz * .2, .475, TABLE[3] + dz * .3 + dx * .2 } }
    seatPaths[i], coinPaths[i], foodPaths[i] = "Dining/Seat" .. i, "Dining/Coins" .. i, "Dining/Food" .. i
  end
  objects[#objects + 1] = T.object { "Table", at = TABLE,
    C.MeshRenderer { mesh = "room/table", staticShadow = true },
    C.BoxCollider { center = { 0, .3, 0 }, size = { 1, .6, 1 } },
    C.CustomerTryOut {
      Group = { "客人2女", "客人5男", "客人4女", "客人7男" }, Scores = { 9, 6, 2, .5 }, DishName = "汉堡薯条", DishTemplate = "customers/试玩汉堡", DishPrice = 10,
      Seats = seatPaths, CoinPoints = coinPaths, FoodPoints = foodPaths, Door = "Points/Door", Exit = "Points/Door",
      WaiterHome = "Points/WaiterHome", WaiterOrderPoint = "Points/WaiterOrder", Pass = "Points/Pass", PassOut = "Points/PassOut",
      ThinkManager = "UI/Think", PayMoneyManager = "UI/Pay", UIRoot = "UI", UICamera = "UICamera",
    },
    piece("Vase", "room/vase", 0, .47 / K, 0, { s = 1.1 }),
  }
  return T.object { "Dining", objects }
end

return T.scene {
  name = "Customers",
  nav = { floor = { "Customers/Floor" }, agentRadius = .2 },
  -- One root, so that references are written from it.
  T.object { "Customers",

  T.object { "Main Camera", at = { -7.75, 4.6, 3.9 }, rot = { 27.2, 116.7, 0 }, tag = "MainCamera",
    C.Camera { fieldOfView = 22, nearClip = .5, farClip = 30, background = { 1, .9, .8, 1 } }, C.PhysicsRaycaster {} },
  T.object { "Sun", rot = { 54.7, 90, 0 }, C.Light {} },
  T.object { "UICamera", at = { 0, -200, -1 },
    C.Camera { orthographic = true, orthographicSize = 384, nearClip = .1, farClip = 10, depth = 3, clear = "Depth",
               cullingMask = 32 } },

  T.object { "Room", rot = { 0, 135, 0 },
    piece("Shell", "room/shell", 0, 0, 0, { shadows = false }),
    piece("Door", "room/door", -4.3, 0, 0, { ry = 90, s = 1.15 }),
    piece("Window", "room/window", -2.3, 1, 3, { ry = 180 }),
    piece("Hatch", "room/hatch", 1.35, -.12, 3, { ry = 180 }),
    piece("Counter", "room/counter", 1.35, 0, 1.62, { ry = 180 }),
    piece("Clock", "room/clock", -.84, 1.8, 2.98, { ry = 180, s = .9 }),
    piece("Bunting", "room/bunting", -4.3, 2.15, 1.5, { ry = 90 }),
    piece("Plant", "room/plant", 3.75, 0, 2.3, { ry = -50, s = 1.2 }),
  },
  -- What agents walk on: the floor in front of the counter.
  T.object { "Floor", at = { 0, -.05, 0 }, C.BoxCollider { size = { 7, .1, 7 } } },

  table(),
  T.object { "Points",
    T.object { "Door", at = { 2.2, 0, 2.0 } },
    T.object { "WaiterHome", at = { 1.5, 0, -1.1 }, rot = { 0, -90, 0 } },
    T.object { "WaiterOrder", at = { .35, 0, 1.15 } },
    T.object { "Pass", at = { .9, 0, -1.9 } },
    T.object { "PassOut", at = { .6, 0, -1.2 } },
  },

  -- On the layer the UI camera alone draws (it would see the room too).
  T.object { "UI", layer = 5, C.RectTransform {}, C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, worldCamera = "UICamera" },
    T.object { "Think", C.RectTransform {},
      C.OrderThinkManager { VeryHappySprite = "气泡/ui/face_laugh", NormalSprite = "气泡/ui/face_plain",
                            AngrySprite = "气泡/ui/face_angry", ThinkCtrlFace = "气泡/表情气泡", ThinkCtrlFood = "气泡/点单气泡" } },
    T.object { "Pay", C.RectTransform {}, C.OrderPayMoneyManager { payControl = "金币/付钱标签" } },
  },
  },
}
