-- The free-dish draw's hand and lever: waiting by the knob, pulling the lever down ("按下") and going
-- ("消失"), the lever left down.
local T = require "kit.template"
local clips = "menu/clips/free_hand_"
return T.controller {
  name = "free_hand",
  parameters = { { "按下", "Trigger" }, { "消失", "Trigger" } },
  default = "Wait",
  states = { { "Wait", clips .. "wait" }, { "Press", clips .. "press" }, { "Gone", clips .. "gone" } },
  transitions = {
    { "", "Press", when = { { "按下" } }, fade = 0 },
    { "", "Gone", when = { { "消失" } }, fade = 0 },
  },
}
