-- The blender's glass jar.
local kit = require "kit"
return kit.model { require("food.board").blenderJar() }
