-- A table-and-chair set as the decoration lays it out on a seat: the table and four chairs, and the
-- anchors the service floor uses, one per seat. The first two seats, the ones every group fills, stand
-- behind the table to the left and right, so their customers face the dining room's camera across it;
-- seats 3 and 4 take the front corners. Each chair faces the table, and so do the customers sitting on it.
local T = require "kit.template"
local C = T.C

local R = .74      -- chair distance from the table's middle
local TOP = .47    -- the table top, where dishes stand, unless the set gives its own (`top`)
local SPREAD = math.rad(52)  -- how far round from straight behind the table the back seats stand
local s, c = math.sin(SPREAD), math.cos(SPREAD)
local seats = {
  { -s, c }, { s, c }, { -s, -c }, { s, -c },
}

return function(t)
  local TOP = t.top or TOP
  local chairs, customer, food, drink, coin = {}, {}, {}, {}, {}
  local anchors = {}
  for i, d in ipairs(seats) do
    local yaw = math.deg(math.atan(-d[1], -d[2]))
    -- A chair is a cushion colour of the room's own chairs, or a chair model's path.
    local cushion = t.chairs[(i - 1) % #t.chairs + 1]
    local chairMesh = cushion:find("/") and cushion or "room/chair_" .. cushion
    chairs[#chairs + 1] = T.object { "餐厅椅子" .. i, at = { d[1] * R, 0, d[2] * R }, rot = { 0, yaw, 0 },
                                     C.MeshRenderer { mesh = chairMesh, staticShadow = true } }
    local side = { -d[2], d[1] }  -- to the seat's right, looking at the table
    anchors[#anchors + 1] = T.object { "Seat" .. i, at = { d[1] * R, 0, d[2] * R }, rot = { 0, yaw, 0 } }
    anchors[#anchors + 1] = T.object { "Food" .. i, at = { d[1] * .27, TOP, d[2] * .27 }, rot = { 0, yaw, 0 } }
    anchors[#anchors + 1] = T.object { "Drink" .. i, at = { d[1] * .25 + side[1] * .17, TOP, d[2] * .25 + side[2] * .17 } }
    anchors[#anchors + 1] = T.object { "Coin" .. i, at = { d[1] * .45, TOP, d[2] * .45 } }
    customer[i], food[i], drink[i], coin[i] = "Seat" .. i, "Food" .. i, "Drink" .. i, "Coin" .. i
  end
  return T.template(T.object { t.name,
    C.BoxCollider { center = { 0, .3, 0 }, size = { 1.5, .6, 1.5 } },
    C.DecorateDeskControl { CustomerPoint = customer, FoodPoint = food, DrinkPoint = drink, CoinPoint = coin,
                            WaiterOrderPoint = "WaiterOrder", DeskInitEffect = "Appear" },
    T.object { "餐厅桌子", C.MeshRenderer { mesh = t.table or "room/table", staticShadow = true } },
    chairs, anchors,
    -- The waiter stands on the table's right, a little behind its middle, so the room's camera (in at the
    -- front right) sees the front guests past him instead of his back over them.
    T.object { "WaiterOrder", at = { 1.1, 0, .32 }, rot = { 0, -150, 0 } },
    T.object { "Appear", active = false, require("kit.fx").sparkles { at = { 0, .6, 0 }, rate = 12 } },
  })
end
