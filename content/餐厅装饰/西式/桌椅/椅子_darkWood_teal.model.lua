-- A chair of the table sets: darkWood wood, a teal cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { wood = "darkWood", color = "teal" }, far = kit.furniture.far }
