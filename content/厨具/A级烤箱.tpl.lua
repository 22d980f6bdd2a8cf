-- The grade-A oven on the worktop; its door is hinged at the bottom.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "A级烤箱",
  C.CookerBase { CookerLevel = "A", CookerRenderer = "Model" },
  T.object { "Model", C.MeshRenderer { mesh = "kitchen/cookers/oven_a" },
    T.object { "Door", at = { -.025, .035, .163 }, C.MeshRenderer { mesh = "kitchen/cookers/oven_door_a" } },
  },
})
