-- Build scene 0: the phone shows its splash while the application starts, then build scene 1 takes over.
local T = require "kit.template"
local C = T.C

return T.scene {
  name = "Startup", buildIndex = 0,
  T.object { "Main Camera", tag = "MainCamera", C.Camera { background = { 1, 0.94, 0.82, 1 } } },
  T.object { "KQInitScene", C.KQInitScene {} },
}
