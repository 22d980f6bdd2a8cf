-- Smooth batter in the bottom of a bowl.
local kit = require "kit"
return kit.model { require("food.board").batter() }
