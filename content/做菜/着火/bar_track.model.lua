-- The fire-out bar's track: a red frame round a cream groove, 26 cm long.
local kit = require "kit"
return kit.model {
  kit.box { size = { .27, .06, .018 }, round = .014, color = "red", place = { 0, 0, -.004 } },
  kit.box { size = { .24, .038, .016 }, round = .01, color = "cream", place = { 0, 0, .002 } },
}
