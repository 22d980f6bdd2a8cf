-- The grade-B iron plate on the iron-plate station's stove; its step is made on the plate.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "B级铁板锅",
  C.IronPlateCooker { CookerLevel = "B", CookerRenderer = "Model", StepPoint = "Model/StepPoint",
                      EffectPoint = "Model/EffectPoint" },
  -- An upward swipe anywhere on the pan turns the food over.
  C.BoxCollider { center = { 0, .06, 0 }, size = { .36, .08, .34 } },
  T.object { "Model", at = { 0, .052, 0 }, rot = { 0, -8, 0 }, scale = 1.2, C.MeshRenderer { mesh = "kitchen/cookers/pan_b", materials = { "kitchen/cooker_wear" } },
    T.object { "StepPoint", at = { 0, .012, 0 } },
    -- Under the pan, where the stove's flames burn: the station hangs its cook effect here.
    T.object { "EffectPoint", at = { 0, -.038, 0 } },
  },
})
