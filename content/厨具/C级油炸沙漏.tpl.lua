-- The grade-C deep-fry basket, held over the fryer's oil until a swipe dips it in.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "C级油炸沙漏",
  -- A swipe or a drag anywhere on the basket and its handle.
  C.BoxCollider { center = { 0, .27, .05 }, size = { .24, .16, .34 } },
  C.CookerBase { CookerLevel = "C", CookerRenderer = "Model" },
  T.object { "Model", at = { 0, .2, -.01 }, C.MeshRenderer { mesh = "kitchen/cookers/basket_c" } },
})
