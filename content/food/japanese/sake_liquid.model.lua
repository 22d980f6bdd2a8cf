-- The inn's sake liquid.
local kit = require "kit"
return kit.model { require("food.japanese.sake").liquid() }
