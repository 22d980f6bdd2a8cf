-- The grade-B pot, stood on the pot station's stove: steam rises while it simmers and smoke when the
-- food burns.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
return T.template(T.object { "B级锅",
  C.PotCooker { CookerLevel = "B", CookerRenderer = "Model", Cooker = "Model", WhiteSmokeEffect = "Steam", BurnSmokeEffect = "Smoke" },
  T.object { "Model", at = { 0, .052, 0 }, C.MeshRenderer { mesh = "kitchen/cookers/pot_b", materials = { "kitchen/cooker_wear" } } },
  fx.steam { at = { 0, .17, 0 }, active = false, rate = 7, radius = .07 },
  fx.smoke { at = { 0, .17, 0 }, active = false, rate = 10, radius = .06 },
})
