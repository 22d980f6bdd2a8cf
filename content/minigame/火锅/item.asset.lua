-- A hotpot item's state machine: at rest, and "跳" (jump) plays the leap once and comes back.
local T = require "kit.template"
local c = "minigame/火锅/clips/"
return T.controller { name = "huoguo_item", parameters = { { "跳", "Trigger" } }, default = "Idle",
  states = { { "Idle", c .. "item_idle" }, { "跳", c .. "item_jump" } },
  transitions = { { "", "跳", when = { { "跳" } }, fade = 0, self = true }, { "跳", "Idle", exit = 1, fade = .05 } } }
