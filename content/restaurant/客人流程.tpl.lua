-- The customer side of a day: where customers appear outside the door, where leaving ones walk to, where
-- the day's last group is set down outside, the waiter's points at the pass and for the star-up show, and
-- the line-up of served customers the settlement shows.
local T = require "kit.template"
local L = require "restaurant.layout"
local C = T.C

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
