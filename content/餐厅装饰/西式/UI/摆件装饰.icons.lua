-- The ornament cards: each ornament as it stands in the room.
local icons = require "kit.icons"
local O = require "餐厅装饰.西式.ornaments"
local list = { size = 128 }
for _, name in ipairs(O.names) do list[#list + 1] = icons.thing { name, "餐厅装饰/西式/摆件装饰/" .. name, elevation = 15 } end
return icons.atlas(list)
