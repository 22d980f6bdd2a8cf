-- The table-and-chair cards: each set as it stands in the room.
local icons = require "kit.icons"
local list = { size = 128 }
for i = 1, 6 do list[#list + 1] = icons.thing { "桌椅" .. i, "餐厅装饰/西式/桌椅/桌椅" .. i, template = true, elevation = 35 } end
return icons.atlas(list)
