-- The coins effect as a template: instantiate "fx/coins" (see kit/fx.lua).
local T, fx = require "kit.template", require "kit.fx"
return T.template(fx.coins())
