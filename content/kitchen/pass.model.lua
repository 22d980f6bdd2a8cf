-- The pass where finished dishes wait for the waiter: a long white tray with a red rim along its front,
-- standing along the back of the worktop.
local kit = require "kit"
return kit.model {
  kit.box { size = { 1.74, .012, .26 }, round = .006, color = "white", gloss = .5, place = { 0, .006, -.02 } },
  kit.box { size = { 1.76, .016, .02 }, round = .008, color = "red", gloss = .5, place = { 0, .012, .11 } },
}
