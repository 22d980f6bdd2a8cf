-- The flyer's state machine: fluttering through the air, then on "落地" lying on the lawn.
local T = require "kit.template"
return T.controller { name = "flyer", parameters = { { "落地", "Trigger" } }, default = "Fly",
  states = { { "Fly", "outside/rider/clips/flyer_fly" }, { "Land", "outside/rider/clips/flyer_land" } },
  transitions = { { "", "Land", when = { { "落地" } }, fade = .1 } } }
