-- The cleaning on its own, to try the tasks without a restaurant day: the back room's camera and light
-- and the cleaning activity, which starts at once.
local T = require "kit.template"
local C = T.C
return T.scene { name = "Cleaning",
  T.object { "Main Camera", at = { 30, 2.02, 1.2 }, rot = { 50, 180, 0 }, tag = "MainCamera",
    C.Camera { fieldOfView = 40, nearClip = .1, farClip = 30, background = { .56, .87, .82, 1 } },
    C.PhysicsRaycaster {} },
  T.object { "Sun", rot = { 55, 150, 0 }, C.Light {} },
  require "clean.manager",
}
