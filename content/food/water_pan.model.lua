-- A pan of hot water.
local kit = require "kit"
return kit.model { require("food.board").waterPan() }
