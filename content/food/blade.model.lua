-- The blender's blade.
local kit = require "kit"
return kit.model { require("food.board").blade() }
