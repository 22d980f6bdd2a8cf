-- The dining room's placement points: the six seats where the table-and-chair sets stand, and the 41
-- ornament slots in three rows, along the back wall, down the left wall and along the right-hand side.
-- Slots whose names hold "右" are the right-hand ones the service hides while customers order.
local T = require "kit.template"
local L = require "restaurant.layout"
local C = T.C

local seats = {}
for i, s in ipairs(L.seats) do seats[i] = T.object { "Seat" .. i, at = { s[1], 0, s[2] } } end

local slots, n = {}, 0
local function slot(x, z, rot, dir, right)
  -- An empty place (its kind holds "空") says so in its name too: nothing is ever dropped there.
  local name = string.format("位置%02d%s%s", n, right and "右" or "", dir:find("空") and "空" or "")
  n = n + 1
  slots[#slots + 1] = T.object { name, at = { x, 0, z }, rot = { 0, rot, 0 },
    C.BoxCollider { center = { 0, .3, 0 }, size = { .5, .6, .4 } },
    C.DecoratePosItemControl { Direc = dir } }
end
-- Row 1 (slots 0 to 13): along the back wall, from the left corner to the right. The five behind the
-- counter are empty places: nothing stands there.
for i = 0, 13 do
  local x = L.left + .45 + i * .62
  local dir = (i < 3 and "左上") or (i > 10 and "右") or "中"
  if i >= 5 and i <= 7 then dir = "中右空" elseif i == 8 or i == 9 then dir = "中左空" end
  slot(x, L.back - .35, 180, dir, x > 3)
end
-- Row 2 (slots 14 to 27): down the left wall, from the back to the front.
for i = 0, 13 do
  local z = L.back - .9 - i * .48
  local empty = z > -.6 and z < .6  -- the doorway
  slot(L.left + .35, z, 90, empty and "左中空" or (i < 5 and "左上" or "左下"), false)
end
-- Row 3 (slots 28 to 40): along the right-hand side, from the back to the front.
for i = 0, 12 do
  slot(5.3, L.back - .9 - i * .52, -90, i == 0 and "中右" or "右", true)
end
assert(#slots == 41, "the Western room has 41 ornament slots")

-- Where the decoration editor's floor, set and wallpaper icons land: the floor, and the back and left
-- walls. They lie on the layer taps ignore, so they never take a touch from the room.
local IGNORE_RAYCAST = 2
local cx, cz, w, d = 1.05, -1.05, 9.5, 7.2
local drops = {
  T.object { "拖拽落点_Other", at = { cx, .01, cz }, layer = IGNORE_RAYCAST, C.BoxCollider { size = { w, .04, d } } },
  T.object { "拖拽落点_Wall_Back", at = { cx, 1.5, L.back - .06 }, layer = IGNORE_RAYCAST,
    C.BoxCollider { size = { w, 3, .1 } } },
  T.object { "拖拽落点_Wall_Left", at = { L.left + .06, 1.5, cz }, layer = IGNORE_RAYCAST,
    C.BoxCollider { size = { .1, 3, d } } },
}

return T.template(T.object { "DecoratePos",
  C.DecoratePosControl { FloorPlane = "FloorPlane", ChairCloth = "restaurant/桌布", SitPosALL = "SitPosALL",
                         DecorationPosALL = "DecorationPosALL", PosStateObj_Yes = "餐厅装饰/位置/yes",
                         posStateObj_No = "餐厅装饰/位置/no", posStateObj_Idle = "餐厅装饰/位置/idle" },
  T.object { "SitPosALL", seats },
  T.object { "DecorationPosALL", slots },
  T.object { "FloorPlane", at = { 0, .01, 0 }, drops },
})
