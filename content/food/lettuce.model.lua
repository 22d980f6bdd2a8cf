-- A whole lettuce, its outer leaves cupped round its pale heart: the picture of the peeling step.
local kit = require "kit"
local board = require "food.board"
local parts = { board.lettuceHeart() }
for i = 0, 5 do
  parts[#parts + 1] = kit.place({ 0, 0, 0, ry = i * 60 + 15 }, kit.place({ .026, -.006, 0, rz = 38 }, board.lettuceLeaf()))
end
return kit.model(parts)
