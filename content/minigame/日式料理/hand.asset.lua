-- The hand's state machine: "Hold" rests it on the food, "Hurt" jerks it up, "Withdraw" takes it away.
local T = require "kit.template"
local c = "minigame/日式料理/clips/"
return T.controller { name = "rishi_hand", default = "Hold",
  parameters = { { "Hold", "Trigger" }, { "Hurt", "Trigger" }, { "Withdraw", "Trigger" } },
  states = { { "Hold", c .. "hand_hold" }, { "Hurt", c .. "hand_hurt" }, { "Withdraw", c .. "hand_withdraw" } },
  transitions = {
    { "", "Hold", when = { { "Hold" } }, fade = 0 },
    { "", "Hurt", when = { { "Hurt" } }, fade = .03 },
    { "", "Withdraw", when = { { "Withdraw" } }, fade = .05 },
  } }
