-- The ornament "花" as it stands in a slot: its model is the first child.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "花", T.object { "Model", C.MeshRenderer { mesh = "餐厅装饰/西式/摆件装饰/花" } } })
