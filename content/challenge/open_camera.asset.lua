-- The opening camera: one move in, then it holds.
local A = require "kit.anim"
return A.controller { name = "open_camera", states = { { "In", "challenge/open_camera_clip" } } }
