-- The chef's state machine for the showcase: breathe, and cheer when told.
local T = require "kit.template"
return T.controller {
  parameters = { { "Cheer" } },
  default = "Idle",
  states = { { "Idle", "showcase/idle" } },
}
