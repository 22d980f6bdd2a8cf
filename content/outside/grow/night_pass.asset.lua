-- The night's state machine: "白黑白" plays one night through and comes back to rest.
local T = require "kit.template"
return T.controller {
  name = "night_pass",
  parameters = { { "白黑白", "Trigger" } },
  default = "Still",
  states = { { "Still", "outside/grow/night_still" }, { "Night", "outside/grow/night" } },
  transitions = {
    { "", "Night", when = { { "白黑白" } }, fade = 0 },
    { "Night", "Still", exit = 1, fade = 0 },
  },
}
