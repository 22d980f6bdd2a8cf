-- The Western restaurant's interior: the dining room where a day is run, from the opening talk through the
-- service to the settlement, and the kitchen placed out of its sight (see restaurant/interior.lua). The
-- dining room: papered walls over a panelled dado, a tiled floor, an arched door that swings open, the
-- counter with its hatch, a window on a sunny view, plants, a clock and bunting.
local T = require "kit.template"
local L = require "restaurant.layout"
local C = T.C
local K = L.K

local function room(piece)
  local door = L.door
  return {
    piece("Shell", "room/shell", 0, 0, 0, { shadows = false }),
    T.object { "Door", at = { L.left, 0, 0 }, rot = { 0, 90, 0 }, scale = 1.15 * K,
      C.MeshRenderer { mesh = "room/door_frame", staticShadow = true },
      C.Animator { controller = "restaurant/door/door" },
      T.object { "Leaf", at = { -.53, 0, 0 }, C.MeshRenderer { mesh = "room/door_leaf" } } },
    piece("Window", "room/window", -2.3, 1, 3, { ry = 180 }),
    piece("Hatch", "room/hatch", 1.35, -.12, 3, { ry = 180 }),
    piece("Counter", "room/counter", 1.35, 0, 1.62, { ry = 180 }),
    piece("Clock", "room/clock", -.84, 1.8, 3 - .02, { ry = 180, s = .9 }),
    piece("Bunting", "room/bunting", L.left / K, 2.15, 1.5, { ry = 90 }),
    piece("Plant", "room/plant", 3.75, 0, 2.3, { ry = -50, s = 1.2 }),
    -- The front plant stands clear of the chairs of the table by the door, so a guest can walk round to
    -- each of them.
    piece("Plant2", "room/plant", -3.85, 0, -3.7, { ry = -80 }),
    -- What agents walk on and around, the tables among it.
    require "restaurant.walk_blocks"(L, .5),
    T.object { "Bell", at = { L.counter[1] + .55, .82, L.counter[3] - .25 } },
    -- The star medal hangs low enough on the wall that its ribbon stays clear of the top right corner's
    -- button in the dining room's, the settlement's and the editor's views, above the plant's leaves.
    T.object { "Medal", at = { 2.95, 1.6, L.back - .04 }, active = false },
    -- The doorway's trigger lies on the layer taps ignore, so it never takes a touch meant for what
    -- stands behind it.
    T.object { "Entrance", at = door, layer = 2, C.BoxCollider { isTrigger = true, center = { 0, .6, 0 }, size = { .5, 1.2, 1.1 } },
      C.SceneDoorControl {} },
  }
end

return require "restaurant.interior" {
  name = "西式餐厅内景",
  type = "西式",
  layout = L,
  kitchen = "kitchen.western",
  background = { 1, .9, .8, 1 },
  room = room,
  navFloor = { "Floor", "Porch" },
  dressing = {
    DoorAnima = "Room/Door", FloorMeshrender = "Room/Shell", WallMeshrender = { "Room/Shell" },
    FloorTexture2Ds = (function() local t = {} for i = 1, 5 do t[i] = "餐厅装饰/西式/地板/地板" .. i end return t end)(),
    WallTexture2Ds = (function() local t = {} for i = 1, 5 do t[i] = "餐厅装饰/西式/墙纸/墙纸" .. i end return t end)(),
  },
  day = { CharacterPosObj = "restaurant/角色站位", DecoratePosObj = "restaurant/桌椅位置",
          OrderCustomerManagerObj = "restaurant/客人流程" },
  -- The restaurant waits inactive beside the two openings; the root's OpenManager shows it at once, or,
  -- on a first visit, the opening of the saved chef, whose end loads the interior again.
  root = function(restaurant, O)
    return {
      C.OpenManager { OpenObject = "Boy", OpenObjectGirl = "Girl", OpenControl = "", RestaurantObject = "Restaurant" },
      C.OpenContontrol { CharacterControl = "Boy/Walk/Chef", GirlCharacterControl = "Girl/Walk/Chef" },
      restaurant,
      O.setup("Boy", "boy", 1),
      O.setup("Girl", "girl", -1),
    }
  end,
  readAhead = { "客人/客人2女", "客人/客人4女", "客人/客人5男", "客人/客人6女", "客人/客人7男", "客人/客人9男",
                "气泡/表情气泡", "气泡/点单气泡" },
}
