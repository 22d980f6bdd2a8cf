-- Beaten egg, yellow and smooth.
local kit = require "kit"
return kit.model { require("food.board").beatenEgg() }
