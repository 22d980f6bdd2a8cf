-- The rows every cooker kind's catalogue shares: grade, uses a new one comes with, price in coins, and
-- whether it can catch fire. Grade A comes free and never wears out or burns.
local T = require "kit.template"

local grades = {
  { "D", 6, 15, true },
  { "C", 5, 25, true },
  { "B", 4, 40, true },
  { "A", -1, 0, false },
}

return function(kind)
  local rows = {}
  for _, g in ipairs(grades) do
    rows[#rows + 1] = { ItemName = g[1] .. "级" .. kind, ItemType = kind, ItemLevel = g[1], ItemLifeTime = g[2],
                        ItemPrice = g[3], ItemIsFire = g[4] }
  end
  return T.data("Pantrovia.Appliance.CookerItemScriptsObject", { CookerType = kind, CookerItems = rows })
end
