-- Floor chair 1 of the inn's table set 5 (see sets.lua).
local kit, P = require "kit", require "inn.parts"
local chair = require("餐厅装饰.日式.桌椅.sets").find("桌椅5").chairs[1]
local set = require("餐厅装饰.日式.桌椅.sets").find("桌椅5")
return P.model(P.floorChair { color = chair[1], tuft = chair[2], wood = set.wood })
