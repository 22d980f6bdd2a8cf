-- Put on the computer chef when it wins: confetti over its head.
local T, fx = require "kit.template", require "kit.fx"
return T.template(T.object { "ai_win", fx.confetti { at = { 0, 1.6, 0 } } })
