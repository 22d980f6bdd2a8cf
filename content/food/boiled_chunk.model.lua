-- A chunk of boiled potato, for the blender.
local kit = require "kit"
return kit.model { require("food.board").boiledChunk() }
