-- A stone mortar.
local kit = require "kit"
return kit.model { require("food.board").mortar() }
