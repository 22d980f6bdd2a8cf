-- A chair of the table sets: darkWood wood, a yellow cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { wood = "darkWood", color = "yellow" }, far = kit.furniture.far }
