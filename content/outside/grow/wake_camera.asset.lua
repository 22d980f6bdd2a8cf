-- The wake-up camera's state machine: its one glide, played when the manager switches it on.
local T = require "kit.template"
return T.controller { name = "wake_camera", default = "Glide", states = { { "Glide", "outside/grow/wake" } } }
