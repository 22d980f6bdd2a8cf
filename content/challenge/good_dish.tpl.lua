-- Put on a finished dish that scored well: golden sparkles rising round it.
local T, fx = require "kit.template", require "kit.fx"
return T.template(T.object { "good_dish", fx.sparkles { at = { 0, .05, 0 }, rate = 22, startColor = fx.rgba(0xffc83a) } })
