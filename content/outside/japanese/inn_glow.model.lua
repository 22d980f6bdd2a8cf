-- The inn's own paper windows glowing at night.
return require("outside.street").innGlow()
