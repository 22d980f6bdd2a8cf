-- The restaurant building at each star level, for the menu's title.
local icons = require "kit.icons"
local list = { size = 160 }
for level = 0, 5 do list[#list + 1] = icons.thing { "western" .. level, "map/western" .. level } end
return icons.atlas(list)
