-- The steam effect as a template: instantiate "fx/steam" (see kit/fx.lua).
local T, fx = require "kit.template", require "kit.fx"
return T.template(fx.steam())
