-- The card picture of the inn's table set 5: the low table and its floor chairs as they stand.
local icons = require "kit.icons"
return icons.atlas { size = 124, icons.thing { "桌椅5", "japaneserestaurant/餐厅装饰/日式/桌椅/桌椅5", template = true, elevation = 35 } }
