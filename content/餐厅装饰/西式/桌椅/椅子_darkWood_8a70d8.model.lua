-- A chair of the table sets: darkWood wood, a 8a70d8 cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { wood = "darkWood", color = 0x8a70d8 }, far = kit.furniture.far }
