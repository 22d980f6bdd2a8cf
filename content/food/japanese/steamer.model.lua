-- The bamboo steamer that sits on the pot.
local kit = require "kit"
return kit.model { require("food.japanese.pot").steamer() }
