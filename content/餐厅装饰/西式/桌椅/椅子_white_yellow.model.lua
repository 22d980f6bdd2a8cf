-- A chair of the table sets: white wood, a yellow cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { wood = "white", color = "yellow" }, far = kit.furniture.far }
