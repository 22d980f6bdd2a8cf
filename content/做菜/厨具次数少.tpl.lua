-- A cooker with few uses left blinks a warning: red sparks rising round it.
local T, fx = require "kit.template", require "kit.fx"
return T.template(T.object { "厨具次数少",
  fx.sparkles { at = { 0, .08, 0 }, rate = 14, radius = .14, startColor = fx.rgba(0xff7060), endColor = fx.rgba(0xf0483e, 0) },
})
