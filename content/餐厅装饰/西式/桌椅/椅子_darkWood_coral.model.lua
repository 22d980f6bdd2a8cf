-- A chair of the table sets: darkWood wood, a coral cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { wood = "darkWood", color = "coral" }, far = kit.furniture.far }
