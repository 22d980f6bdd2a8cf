-- The lottery's debug harness: the rules drawn once a frame behind a button, counting what comes out.
local T = require "kit.template"
local C = T.C
return T.scene { name = "抽奖模拟",
  T.object { "Main Camera", at = { 0, 0, -10 }, tag = "MainCamera", C.Camera { background = { .2, .22, .3, 1 } } },
  T.object { "Simulator", C.DrawController {}, C.DrawSimulator { DrawControllerIns = "" } },
}
