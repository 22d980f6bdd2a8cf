-- The stuffing's bowl, glazed a warm green outside.
local kit = require "kit"
return kit.model { require("food.board").glazedBowl(0x5fae7e, 0xfff4e2) }
