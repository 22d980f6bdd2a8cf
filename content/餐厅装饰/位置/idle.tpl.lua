-- The slot mark "idle", laid flat under a slot by the slot itself.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "idle", C.MeshRenderer { mesh = "餐厅装饰/位置/idle", castShadows = false } })
