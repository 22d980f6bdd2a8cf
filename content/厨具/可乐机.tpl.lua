-- The Western drink station's cola machine: the cup stands on its drip tray under the tap.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "可乐机",
  C.CookerBase { CookerRenderer = "Model" },
  T.object { "Model", C.MeshRenderer { mesh = "kitchen/cookers/cola_machine" },
    T.object { "Button", at = { .1, .2, .11 }, C.MeshRenderer { mesh = "kitchen/cookers/cola_button" } },
    T.object { "CupPoint", at = { 0, .02, .09 } },
  },
})
