-- One ring of a spring onion, 1.8 cm long, lying along x.
local kit = require "kit"
return kit.model { require("food.japanese.board").shallotRing() }
