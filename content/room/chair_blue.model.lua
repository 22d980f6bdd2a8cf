-- A wooden chair with a blue cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { color = "blue" }, far = kit.furniture.far }
