-- The mini-games' draw settings: the pieces each game needs before it is owned (a new save holds 99 of
-- each, so all ten are owned from the start) and the lottery's chances.
local T = require "kit.template"
return T.data("Pantrovia.CookDrawConfig", {
  bmhCount = 10, rsllCount = 10, bpCount = 10, jsgCount = 10, qscCount = 10, csdCount = 10, smzCount = 10,
  hgCount = 10, qlbCount = 10, blbCount = 10,
  PoolTwoProbability = .5, EmptyTimer = 3, Probability = { .6, .5, .45, .4, .35, .3, .25, .2, .15, .1, .05 },
})
