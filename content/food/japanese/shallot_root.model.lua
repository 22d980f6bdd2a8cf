-- The white root end of a spring onion with its roots, from its cut at x = 0 back along -x.
local kit = require "kit"
return kit.model { require("food.japanese.board").shallotRoot() }
