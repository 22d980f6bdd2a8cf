-- 2 ice cube(s) floating in a cup of cola.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "Ice2",
  T.object { "Cube1", at = { -0.006, 0.004, 0.009 }, rot = { 17, 41, 9 }, C.MeshRenderer { mesh = "food/hot/ice" } },
  T.object { "Cube2", at = { -0.005, 0.000, -0.010 }, rot = { 34, 82, 18 }, C.MeshRenderer { mesh = "food/hot/ice" } },
})
