-- The inn's medal won at star 4, as the medal panel and the room show it.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "勋章3", C.MeshRenderer { mesh = "menu/inn_medal4" } })
