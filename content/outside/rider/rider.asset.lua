-- The rider's state machine: pedalling, and the throw on "丢传单".
local T = require "kit.template"
return T.controller { name = "rider", parameters = { { "丢传单", "Trigger" } }, default = "Ride",
  states = { { "Ride", "outside/rider/clips/rider_ride" }, { "Throw", "outside/rider/clips/rider_throw" } },
  transitions = { { "", "Throw", when = { { "丢传单" } }, fade = .05 }, { "Throw", "Ride", exit = 1, fade = .1 } } }
