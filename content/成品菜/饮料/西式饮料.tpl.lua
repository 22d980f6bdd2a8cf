-- The Western restaurant's drink, stood beside a dish whose order has a cola.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "西式饮料", C.MeshRenderer { mesh = "成品菜/饮料/cola_cup" } })
