-- A whole almond.
local kit = require "kit"
return kit.model { require("food.board").almond() }
