-- The coral, white-spotted bowl an egg is beaten in.
local kit = require "kit"
return kit.model { require("food.board").eggBowl() }
