-- Knife row's knife: it waits raised and, at "切", comes down onto the table and back up.
local T = require "kit.template"
local clip = require("minigame.拔萝卜.anim").clip
local C = "minigame/切萝卜/"
return T.controller { name = "knife row knife", default = "Idle", parameters = { { "切", "Trigger" } },
  states = { { "Idle", C .. "knife_idle" }, { "Chop", C .. "knife_chop" } },
  transitions = { { "", "Chop", when = { { "切", "If" } }, fade = 0, self = true }, { "Chop", "Idle", exit = 1, fade = .05 } } }
