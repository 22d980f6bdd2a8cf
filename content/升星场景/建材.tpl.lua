-- The building material the chef hands over at the first star.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "建材", scale = 1.4, C.MeshRenderer { mesh = "outside/bricks" } })
