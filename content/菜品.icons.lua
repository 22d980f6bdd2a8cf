-- The dishes' pictures, rendered from their models: the order slips and the menu show them by name.
local icons = require "kit.icons"
local dishes = require "成品菜.dishes"
local list = { size = 96 }
for _, name in ipairs(dishes.names) do
  list[#list + 1] = icons.dish { name, "成品菜/模型/" .. name, elevation = 34 }
end
return icons.atlas(list)
