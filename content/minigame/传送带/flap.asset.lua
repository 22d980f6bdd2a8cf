-- Conveyor cut's flap: it hangs and, at "掀起", lifts and swings back.
local T = require "kit.template"
local C = "minigame/传送带/"
return T.controller { name = "conveyor flap", default = "Idle", parameters = { { "掀起", "Trigger" } },
  states = { { "Idle", C .. "flap_idle" }, { "Lift", C .. "flap_lift" } },
  transitions = { { "", "Lift", when = { { "掀起", "If" } }, fade = 0, self = true }, { "Lift", "Idle", exit = 1, fade = .05 } } }
