-- The noren at the inn's door: it hangs until a guest lifts it ("掀起"), swings and hangs again.
local A = require "kit.anim"
return A.controller {
  name = "noren",
  default = "Hang",
  parameters = { ["掀起"] = "trigger" },
  states = { { "Hang", "inn/door/hang" }, { "Lift", "inn/door/lift" } },
  triggers = { { "掀起", "Lift", back = "Hang", exit = .98, fade = .05 } },
}
