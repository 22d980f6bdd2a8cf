-- The stuffing left in its bowl under the scoops.
local kit = require "kit"
return kit.model { require("food.board").stuffingBed() }
