-- One curl of grated cheese.
local kit = require "kit"
return kit.model { require("food.board").shred(), quality = .5 }
