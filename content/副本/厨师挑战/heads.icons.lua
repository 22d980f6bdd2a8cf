-- The computer chefs' head pictures, as the challenge's result panel shows them, by level.
local icons = require "kit.icons"
-- Drawn at the card's size, as large as the chef's own photo beside it.
local list = { size = 192, units = 170 }
-- The head with its hat and ears, filling the card as the chef's own photo fills the chef's.
for i = 1, 5 do list[#list + 1] = icons.thing { "AI" .. i, "副本/厨师挑战/ai" .. i, elevation = 6, top = .55 } end
return icons.atlas(list)
