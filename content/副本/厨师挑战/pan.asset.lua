-- The computer chef's pan: still, then tossing once it cooks.
local A = require "kit.anim"
return A.controller {
  name = "pan", parameters = { Cook = "trigger" },
  states = { { "Still", "副本/厨师挑战/clips/pan_still" }, { "Toss", "副本/厨师挑战/clips/pan_toss" } },
  triggers = { { "Cook", "Toss", back = "Toss" } },
}
