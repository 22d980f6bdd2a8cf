-- The blender's motor base.
local kit = require "kit"
return kit.model { require("food.board").blenderBase() }
