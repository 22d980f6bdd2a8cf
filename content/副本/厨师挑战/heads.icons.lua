-- The computer chefs' head pictures, as the challenge's result panel shows them, by level.
local icons = require "kit.icons"
local list = { size = 160 }
-- Head and shoulders, hat and ears too, as the chef's own photo shows the chef.
for i = 1, 5 do list[#list + 1] = icons.thing { "AI" .. i, "副本/厨师挑战/ai" .. i, elevation = 6, top = .75 } end
return icons.atlas(list)
