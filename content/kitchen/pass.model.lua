-- The pass where finished dishes wait for the waiter: a white tray with a red rim.
local kit = require "kit"
return kit.model {
  kit.box { size = { .98, .012, .64 }, round = .006, color = "white", gloss = .5, place = { 0, .006, -.05 } },
  kit.box { size = { 1.0, .016, .02 }, round = .008, color = "red", gloss = .5, place = { 0, .012, .27 } },
}
