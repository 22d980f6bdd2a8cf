-- A chair of the table sets: white wood, a pink cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { wood = "white", color = "pink" }, far = kit.furniture.far }
