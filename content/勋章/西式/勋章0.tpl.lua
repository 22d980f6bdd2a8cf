-- The medal won at star 1, as the medal panel shows it.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "勋章0", C.MeshRenderer { mesh = "menu/medal1" } })
