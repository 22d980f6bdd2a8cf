-- A peeled banana.
local kit = require "kit"
return kit.model { require("food.board").banana() }
