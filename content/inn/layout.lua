-- Where things stand in the inn's dining room, in metres. Its walls, low-table seats, doorway under the
-- noren, counter and pass stand where the diner's do (restaurant/layout.lua), so it starts from that table;
-- what differs is set below. The scene, its templates and its camera poses read this one table.
local L = {}
for key, value in pairs(require "restaurant.layout") do L[key] = value end

-- The kitchen row, out of the dining room's sight; its worktop stands a little higher than the diner's
-- and its stations' fronts nearer, where the kitchen fire puts its bars.
L.kitchen = { -30, .169, 1.845 }
L.chairCloth = "inn/桌布"  -- the sheet over a table not open yet

return L
