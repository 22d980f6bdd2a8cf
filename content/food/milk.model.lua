-- A pool of milk.
local kit = require "kit"
return kit.model { require("food.board").milk() }
