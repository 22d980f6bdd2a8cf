-- The Western drink station's cola machine: the cup stands on its drip tray in the alcove under the tap,
-- and the yellow button beside the alcove pours while it is held down; a sparkle over the button says
-- where to press.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
return T.template(T.object { "可乐机",
  C.DrinkMachineCooker { CookerRenderer = "Model", CupPoint = "Model/CupPoint", _gestrue = "Model/Button",
                         Lever = "Model/Button", LeverAngle = 14, ClickHintEffect = "Model/Button/Hint" },
  T.object { "Model", C.MeshRenderer { mesh = "kitchen/cookers/cola_machine" },
    T.object { "Button", at = { .12, .185, .11 }, C.MeshRenderer { mesh = "kitchen/cookers/cola_button" },
      C.SphereCollider { radius = .04 }, C.GestureEvent {},
      fx.sparkles { name = "Hint", at = { 0, 0, .02 }, active = false, rate = 8, radius = .035 } },
    T.object { "Spout", at = { 0, .2, .11 }, C.MeshRenderer { mesh = "food/hot/spout" } },
    T.object { "CupPoint", at = { 0, .02, .172 } },
  },
})
