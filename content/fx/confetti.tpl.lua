-- The confetti effect as a template: instantiate "fx/confetti" (see kit/fx.lua).
local T, fx = require "kit.template", require "kit.fx"
return T.template(fx.confetti())
