-- A chunk of boiled potato.
local kit = require "kit"
return kit.model { require("food.board").potatoChunk() }
