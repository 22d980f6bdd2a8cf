-- The slot mark "yes", laid flat under a slot by the slot itself.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "yes", C.MeshRenderer { mesh = "餐厅装饰/位置/yes", castShadows = false } })
