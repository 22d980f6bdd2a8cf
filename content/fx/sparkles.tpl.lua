-- The sparkles effect as a template: instantiate "fx/sparkles" (see kit/fx.lua).
local T, fx = require "kit.template", require "kit.fx"
return T.template(fx.sparkles())
