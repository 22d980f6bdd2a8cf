-- The grade-D oven on the worktop; its door is hinged at the bottom.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "D级烤箱",
  C.CookerBase { CookerLevel = "D", CookerRenderer = "Model" },
  T.object { "Model", C.MeshRenderer { mesh = "kitchen/cookers/oven_d" },
    T.object { "Door", at = { -.025, .035, .163 }, C.MeshRenderer { mesh = "kitchen/cookers/oven_door_d" } },
  },
})
