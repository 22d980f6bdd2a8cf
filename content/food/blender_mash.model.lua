-- The purée whirling in the blender's jug.
local kit = require "kit"
return kit.model { require("food.board").blenderMash() }
