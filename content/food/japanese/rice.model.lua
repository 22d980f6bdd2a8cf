-- The rice in the steamer.
local kit = require "kit"
return kit.model { require("food.japanese.pot").rice() }
