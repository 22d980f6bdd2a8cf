-- Floor chair 2 of the inn's table set 2 (see sets.lua).
local kit, P = require "kit", require "inn.parts"
local chair = require("餐厅装饰.日式.桌椅.sets").find("桌椅2").chairs[2]
local set = require("餐厅装饰.日式.桌椅.sets").find("桌椅2")
return P.model(P.floorChair { color = chair[1], tuft = chair[2], wood = set.wood })
