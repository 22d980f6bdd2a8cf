-- What stays on the table for a moment when a guest has eaten up: the empty plate.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "西式盘子", C.MeshRenderer { mesh = "成品菜/餐盘预制/西式盘子" } })
