-- Build scene 1: the start-up hands over here after the splash, and the first frame decides where the
-- player begins (the welcome scene for a new player, else the world map).
local T = require "kit.template"
local C = T.C

return T.scene {
  name = "InitializeProject", buildIndex = 1,
  T.object { "Main Camera", tag = "MainCamera", C.Camera { background = { 1, .94, .82, 1 } } },
  T.object { "InitializeProject", C.InitializeProject {} },
}
