-- A chair of the table sets: white wood, a blue cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { wood = "white", color = "blue" }, far = kit.furniture.far }
