-- The low table of the inn's table set 5 (see sets.lua).
local kit, P = require "kit", require "inn.parts"
local set = require("餐厅装饰.日式.桌椅.sets").find("桌椅5")
return kit.model(P.lowTable { top = set.top, runner = set.runner, frame = set.wood })
