-- The medal won at star 2, as the medal panel shows it.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "勋章1", C.MeshRenderer { mesh = "menu/medal2" } })
