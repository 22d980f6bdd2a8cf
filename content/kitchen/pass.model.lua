-- The pass where finished dishes wait for the waiter: a long wooden shelf with a darker lip along its
-- front, standing along the back of the worktop, on which the white plates stand out.
local kit = require "kit"
return kit.model {
  kit.box { size = { 1.74, .012, .26 }, round = .006, color = "wood", gloss = .3, place = { 0, .006, -.02 } },
  kit.box { size = { 1.76, .016, .02 }, round = .008, color = 0xb86f3c, gloss = .3, place = { 0, .012, .11 } },
}
