-- The inn's sake cup.
local kit = require "kit"
return kit.model { require("food.japanese.sake").cup() }
