-- The use-count bar's pieces: a white pill and the fills that stretch from its left end (seen from the
-- camera, which faces the bar's front, its left is +x).
local kit = require "kit"
local bar = {}
function bar.back()
  return kit.model { kit.box { size = { .24, .05, .016 }, round = .008, color = "white", gloss = .4 },
                     kit.box { size = { .22, .032, .006 }, round = .006, color = 0xe8dcc8, place = { 0, 0, .006 } }, ao = false }
end
function bar.fill(color)
  return kit.model { kit.box { size = { .212, .026, .008 }, round = .005, color = color, gloss = .5, emit = .2,
                               place = { -.106, 0, 0 } }, ao = false }
end
return bar
