-- The blender's lid.
local kit = require "kit"
return kit.model { require("food.board").blenderLid() }
