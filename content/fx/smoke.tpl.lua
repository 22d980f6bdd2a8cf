-- The smoke effect as a template: instantiate "fx/smoke" (see kit/fx.lua).
local T, fx = require "kit.template", require "kit.fx"
return T.template(fx.smoke())
