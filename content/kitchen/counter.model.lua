-- The kitchen's worktop: a cream top on a coral front with a yellow edge, longer than the row of
-- stations so its ends never show.
local kit = require "kit"
return kit.model {
  kit.box { size = { 6.8, .06, .8 }, round = .02, color = 0xfff0d2, place = { 0, .87, 0 }, step = .4 },
  kit.box { size = { 6.8, .84, .74 }, round = .03, color = 0xf2864f, place = { 0, .42, .02 }, step = .4 },
  kit.box { size = { 6.82, .05, .05 }, round = .02, color = 0xffc83a, place = { 0, .87, .4 }, step = .4 },
}
