-- Light on the oven's glass: two slanting streaks across its upper left, so the pane reads as glass
-- while the food behind it stays clear.
local kit = require "kit"
return kit.model {
  kit.box { size = { .028, .15, .001 }, round = .0005, color = "white", place = { -.07, .01, .003, rz = -32 } },
  kit.box { size = { .01, .13, .001 }, round = .0005, color = "white", place = { -.035, .02, .003, rz = -32 } },
  ao = false,
}
