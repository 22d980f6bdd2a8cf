-- The templates of a dining room's points, made from its layout (restaurant/layout.lua is one): where
-- the chef stands during a day, the customer side of a day, and the placement points of the tables and
-- the ornaments. Each restaurant's template files call these with their own layout.
local T = require "kit.template"
local C = T.C

local places = {}

-- Where the chef stands during a day: out of sight, behind the counter for the talks and the settlement
-- (`L.chefAtCounter`, a position and a yaw), and inside the door to see the customers off.
function places.characterPos(L)
  local counter = L.chefAtCounter
  return T.template(T.object { "CharacterPos",
    C.CharacterPosControl { OutPoint = "Out", CloseRestauranPoint = "SeeOff", SettlementPoint_man = "Counter",
                            SettlementPoint_girl = "Counter", BornOutDoorPoint = "Out", OpenRestaurantPoint = "Counter" },
    T.object { "Out", at = L.offstage, rot = { 0, 90, 0 } },
    T.object { "Counter", at = counter.at, rot = { 0, counter.yaw, 0 } },
    -- Beside the door on its front side, so the guests he waves off are seen walking out past him.
    T.object { "SeeOff", at = { L.door[1] - .05, 0, L.door[3] - 1.2 }, rot = { 0, 128, 0 } },
  })
end

-- The customer side of a day: where customers appear outside the door, where leaving ones walk to, where
-- the day's last group is set down outside, the waiter's points at the pass and for the star-up show, and
-- the line-up of served customers the settlement shows.
function places.customers(L)
  local function point(name, at, rot) return T.object { name, at = at, rot = rot and { 0, rot, 0 } or nil } end
  local ascend, near = {}, {}
  for i = 1, 5 do
    local s = L.seats[i + 1]
    ascend[i] = point("Ascend" .. i, { s[1] + .9, 0, s[2] - .9 }, 160)
    near[i] = point("AscendNear" .. i, { s[1] + .75, 0, s[2] - .75 }, 165)
  end
  local show = {}
  for i = 1, 14 do
    local row, col = (i - 1) // 7, (i - 1) % 7
    show[i] = point("Show" .. i, { L.showArea[1] - col * .42 + row * .21, 0, L.showArea[3] - row * .5 }, 180)
  end
  local ascendNames, nearNames = {}, {}
  for i = 1, 5 do ascendNames[i], nearNames[i] = "WaiterAscend/Ascend" .. i, "WaiterAscendNear/AscendNear" .. i end
  return T.template(T.object { "OrderCustomers",
    C.OrderCustomerManager {
      CustomerBornPoint = "Born", CustomerEndOutPoint = "EndOut", CustomerEndDesPoint = "EndDes",
      TempCustomerPoint = "Customers", TempCustomerOutPoint = "CustomersOut", CustomerShowPointAll = "Show",
      WaiterInAscendPoints = ascendNames, WaiterInAscendNearPoints = nearNames,
      WaiterBornPoint = "WaiterBorn", WaiterTakeFoodPoint = "TakeFood", WaiterTakeFoodOutPoint = "TakeFoodOut",
    },
    point("Born", L.outside, 90),
    point("EndOut", { L.door[1] + .3, 0, L.door[3] }, -90),
    point("EndDes", { L.outside[1] - .3, 0, L.outside[3] }),
    T.object { "Customers" },
    T.object { "CustomersOut" },
    T.object { "Show", show },
    T.object { "WaiterAscend", ascend },
    T.object { "WaiterAscendNear", near },
    point("WaiterBorn", { L.pass[1] + .5, 0, L.pass[3] - .2 }, 180),
    point("TakeFood", { L.pass[1], 0, L.pass[3] }),
    point("TakeFoodOut", { L.pass[1] + .9, 0, L.pass[3] - .6 }),
  })
end

-- The placement points: the six seats where the table-and-chair sets stand, and the ornament slots that
-- `lay(slot)` lays out by calling `slot(x, z, yaw, kind, right)` once a slot, in slot order. Slots whose
-- names hold "右" are the right-hand ones the service hides while customers order; an empty place (its
-- kind holds "空") says so in its name too: nothing is ever dropped there. The floor and the back and left
-- walls (`L.dropArea`, its middle and size on the floor) take the editor's floor, set and wallpaper icons.
function places.decoratePos(L, lay)
  local seats = {}
  for i, s in ipairs(L.seats) do seats[i] = T.object { "Seat" .. i, at = { s[1], 0, s[2] } } end
  local slots, n = {}, 0
  lay(function(x, z, rot, dir, right)
    local name = string.format("位置%02d%s%s", n, right and "右" or "", dir:find("空") and "空" or "")
    n = n + 1
    slots[#slots + 1] = T.object { name, at = { x, 0, z }, rot = { 0, rot, 0 },
      C.BoxCollider { center = { 0, .3, 0 }, size = { .5, .6, .4 } },
      C.DecoratePosItemControl { Direc = dir } }
  end)
  -- The drop places lie on the layer taps ignore, so they never take a touch from the room.
  local IGNORE_RAYCAST = 2
  local a = L.dropArea
  local cx, cz, w, d = a[1], a[2], a[3], a[4]
  local drops = {
    T.object { "拖拽落点_Other", at = { cx, .01, cz }, layer = IGNORE_RAYCAST, C.BoxCollider { size = { w, .04, d } } },
    T.object { "拖拽落点_Wall_Back", at = { cx, 1.5, L.back - .06 }, layer = IGNORE_RAYCAST,
      C.BoxCollider { size = { w, 3, .1 } } },
    T.object { "拖拽落点_Wall_Left", at = { L.left + .06, 1.5, cz }, layer = IGNORE_RAYCAST,
      C.BoxCollider { size = { .1, 3, d } } },
  }
  return T.template(T.object { "DecoratePos",
    C.DecoratePosControl { FloorPlane = "FloorPlane", ChairCloth = L.chairCloth or "restaurant/桌布", SitPosALL = "SitPosALL",
                           DecorationPosALL = "DecorationPosALL", PosStateObj_Yes = "餐厅装饰/位置/yes",
                           posStateObj_No = "餐厅装饰/位置/no", posStateObj_Idle = "餐厅装饰/位置/idle" },
    T.object { "SitPosALL", seats },
    T.object { "DecorationPosALL", slots },
    T.object { "FloorPlane", at = { 0, .01, 0 }, drops },
  }), n
end

return places
