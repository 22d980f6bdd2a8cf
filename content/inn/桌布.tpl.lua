-- The sheet over an inn table that is not open yet.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "桌布", C.MeshRenderer { mesh = "inn/covered_table", staticShadow = true } })
