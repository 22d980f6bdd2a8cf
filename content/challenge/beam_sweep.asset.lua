-- A spotlight sweeping.
local A = require "kit.anim"
return A.controller { name = "beam_sweep", states = { { "Sweep", "challenge/beam_sweep_clip" } } }
