-- A piece of trash on the floor, picked up by the vacuum cleaner.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "垃圾纸巾",
  C.BoxCollider { center = { 0, .03, 0 }, size = { .12, .07, .12 } },
  T.object { "Model", C.MeshRenderer { mesh = "clean/napkin" } },
})
