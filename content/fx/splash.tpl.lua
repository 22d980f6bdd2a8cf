-- The splash effect as a template: instantiate "fx/splash" (see kit/fx.lua).
local T, fx = require "kit.template", require "kit.fx"
return T.template(fx.splash())
