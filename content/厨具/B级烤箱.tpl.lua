-- The grade-B oven on the worktop; its door is hinged at the bottom.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "B级烤箱",
  C.CookerBase { CookerLevel = "B", CookerRenderer = "Model" },
  T.object { "Model", C.MeshRenderer { mesh = "kitchen/cookers/oven_b" },
    T.object { "Door", at = { -.025, .035, .163 }, C.MeshRenderer { mesh = "kitchen/cookers/oven_door_b" } },
  },
})
