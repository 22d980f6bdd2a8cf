-- The sauce coat of a chicken thigh.
local kit = require "kit"
return kit.model { require("food.japanese.board").thighCoat() }
