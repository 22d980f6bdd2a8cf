-- Each restaurant's building at each star level, for the menu's title (its profile names its pictures).
local icons = require "kit.icons"
local list = { size = 160 }
for _, restaurant in ipairs { "western", "japanese" } do
  for level = 0, 5 do list[#list + 1] = icons.thing { restaurant .. level, "map/" .. restaurant .. level } end
end
return icons.atlas(list)
