-- The inn's interior, which comes with its package: the dining room where its day is run and its kitchen
-- out of sight (see restaurant/interior.lua). Plank floor and plastered walls framed in dark posts over a
-- cedar dado, a noren at the door that the guests lift as they pass, a paper window on the garden, the
-- counter under its own short noren, red paper lanterns, a hanging scroll and bamboo; the guests kneel at
-- low tables.
local T = require "kit.template"
local L = require "inn.layout"
local C = T.C
local K = L.K

local function lantern(name, x, z)
  return T.object { name, at = { x * K, 2.55 * K, z * K }, scale = K,
    C.MeshRenderer { mesh = "inn/lantern", castShadows = false }, C.IdleMotion { sway = { 0, 0, 3 }, period = 3.2 } }
end

local function room(piece)
  local door = L.door
  local noren = {}
  for i = 1, 3 do
    noren[i] = T.object { "Panel" .. i, at = { (i - 2) * .4, 0, 0 }, C.MeshRenderer { mesh = "inn/noren" .. i } }
  end
  return {
    piece("Shell", "inn/shell", 0, 0, 0, { shadows = false }),
    -- The doorway in the left wall, the noren on its rod: the curtain is lifted by every guest who passes.
    T.object { "Door", at = { L.left, 0, 0 }, rot = { 0, 90, 0 }, scale = 1.15 * K,
      C.MeshRenderer { mesh = "inn/door_frame", staticShadow = true },
      T.object { "Noren", at = { 0, 1.5, .1 }, C.Animator { controller = "inn/door/noren" }, noren } },
    piece("Window", "inn/window", -2.3, 1, 3, { ry = 180 }),
    piece("Hatch", "inn/hatch", 1.35, -.12, 3, { ry = 180 }),
    piece("Counter", "inn/counter", 1.35, 0, 1.62, { ry = 180 }),
    piece("Scroll", "inn/scroll", -.84, 1.75, 3 - .02, { ry = 180, s = .9 }),
    lantern("Lantern", -.2, 1.9), lantern("Lantern2", 3.4, .4),
    piece("Bamboo", "inn/bamboo", 3.75, 0, 2.3, { ry = -50, s = 1.1 }),
    -- The front bamboo stands clear of the floor chairs of the table by the door.
    piece("Bamboo2", "inn/bamboo", -3.85, 0, -3.7, { ry = -80 }),
    -- What agents walk on and around, the tables among it.
    require "restaurant.walk_blocks"(L, .4),
    T.object { "Bell", at = { L.counter[1] + .55, .82, L.counter[3] - .25 } },
    T.object { "Medal", at = { 2.95, 1.6, L.back - .04 }, active = false },
    -- The doorway's trigger lies on the layer taps ignore; a guest walking through lifts the noren.
    T.object { "Entrance", at = door, layer = 2, C.BoxCollider { isTrigger = true, center = { 0, .6, 0 }, size = { .5, 1.2, 1.1 } },
      C.SceneDoorCurtainControl {} },
  }
end

return require "restaurant.interior" {
  name = "日式场景内景",
  type = "日式",
  layout = L,
  kitchen = "kitchen.inn",
  background = { .98, .9, .78, 1 },
  room = room,
  navFloor = { "Floor", "Porch" },
  dressing = (function()
    -- The floors and wallpapers the decoration lays (餐厅装饰/日式/looks.lua).
    local d = { DoorAnimaCurtain = "Room/Door/Noren", FloorMeshrender = "Room/Shell", WallMeshrender = { "Room/Shell" } }
    for field, textures in pairs(require "餐厅装饰.日式.looks") do d[field] = textures end
    return d
  end)(),
  day = { CharacterPosObj = "inn/角色站位", DecoratePosObj = "inn/桌椅位置", OrderCustomerManagerObj = "inn/客人流程",
          Window = "Room/Window", TempWindowMat = "inn/window/evening" },
  -- No opening plays here: the restaurant shows at once.
  root = function(restaurant)
    restaurant.active = true
    return { restaurant }
  end,
  readAhead = { "客人/客人2女", "客人/客人4女", "客人/客人5男", "客人/客人6女", "客人/客人7男", "客人/客人9男",
                "气泡/表情气泡", "气泡/点单气泡" },
}
