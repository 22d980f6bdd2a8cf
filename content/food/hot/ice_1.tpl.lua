-- 1 ice cube(s) floating in a cup of cola.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "Ice1",
  T.object { "Cube1", at = { -0.006, 0.004, 0.009 }, rot = { 17, 41, 9 }, C.MeshRenderer { mesh = "food/hot/ice" } },
})
