-- The bicycle's state machine: its wheels turn.
local T = require "kit.template"
return T.controller { name = "bike", default = "Ride", states = { { "Ride", "outside/rider/clips/bike_ride" } } }
