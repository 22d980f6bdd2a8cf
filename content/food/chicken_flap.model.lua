-- The skin that closes the chicken's opening.
local kit = require "kit"
return kit.model { require("food.board").chickenFlap() }
