-- A wooden chair with a green cushion.
local kit = require "kit"
return kit.model { kit.furniture.chair { color = "green" }, far = kit.furniture.far }
