-- The spotlight rig.
local A = require "kit.anim"
return A.controller { name = "lights", states = { { "Turn", "challenge/lights_clip" } } }
