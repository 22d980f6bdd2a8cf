-- The ornament "日式装饰2" as it stands in one of the inn's slots: its model is the first child.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "日式装饰2", T.object { "Model", C.MeshRenderer { mesh = "餐厅装饰/日式/摆件装饰/日式装饰2" } } })
