-- The grade-B pot, stood on the pot station's stove.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "B级锅",
  C.CookerBase { CookerLevel = "B", CookerRenderer = "Model" },
  T.object { "Model", at = { 0, .052, 0 }, C.MeshRenderer { mesh = "kitchen/cookers/pot_b" } },
})
