-- A used-up cooker vanishes in a puff of white smoke and a few sparkles.
local T, fx = require "kit.template", require "kit.fx"
return T.template(T.object { "厨具消失",
  fx.smoke { at = { 0, .05, 0 }, loop = false, duration = .4, rate = 0, bursts = { { time = 0, count = 16 } },
             startColor = fx.rgba(0xffffff, .85), endColor = fx.rgba(0xfff4e8, 0), speed = { .3, .6 }, angle = 60 },
  fx.sparkles { at = { 0, .1, 0 }, loop = false, duration = .6, rate = 0, bursts = { { time = .1, count = 10 } } },
})
