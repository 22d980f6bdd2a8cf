-- The ornament "金属摆件" as it stands in a slot: its model is the first child.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "金属摆件", T.object { "Model", C.MeshRenderer { mesh = "餐厅装饰/西式/摆件装饰/金属摆件" } } })
