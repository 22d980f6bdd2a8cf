-- The grade-D deep-fry basket, hung in the fryer's oil.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "D级油炸沙漏",
  C.CookerBase { CookerLevel = "D", CookerRenderer = "Model" },
  T.object { "Model", at = { 0, .1, -.01 }, C.MeshRenderer { mesh = "kitchen/cookers/basket_d" } },
})
