-- The bamboo steamer's lid.
local kit = require "kit"
return kit.model { require("food.japanese.pot").steamerLid() }
