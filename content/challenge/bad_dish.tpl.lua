-- Put on a finished dish that burnt: a wisp of grey smoke.
local T, fx = require "kit.template", require "kit.fx"
return T.template(T.object { "bad_dish", fx.smoke { at = { 0, .06, 0 }, rate = 5, startColor = fx.rgba(0x5a5058, .55),
                                                     endColor = fx.rgba(0x9a9098, 0) } })
