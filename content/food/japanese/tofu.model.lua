-- A block of tofu for the cut step.
local kit = require "kit"
return kit.model { require("food.japanese.board").tofu() }
