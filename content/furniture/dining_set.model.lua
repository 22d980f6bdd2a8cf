-- A table with two chairs drawn up, as the dining room sets them.
local kit = require "kit"
return kit.model {
  kit.furniture.table {},
  kit.furniture.chair { color = "green", place = { 0, 0, .62 , ry = 180 } },
  kit.furniture.chair { color = "blue", place = { 0, 0, -.62 } },
}
