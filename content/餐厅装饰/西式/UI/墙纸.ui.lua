-- The wallpaper cards' swatches.
local P = require "餐厅装饰.西式.patterns"
local list = { density = 2 }
for i = 1, 5 do list[#list + 1] = P.swatch("walls", i, "墙纸" .. i) end
return require("kit.ui").atlas(list)
