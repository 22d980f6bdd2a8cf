-- A fireman's state machine: ready until the show starts, then spraying.
local A = require "kit.anim"
return A.controller { name = "fireman", default = "准备", parameters = { Start = "trigger" },
  states = { { "准备", "做菜/着火/fireman_ready" }, { "喷水", "做菜/着火/fireman_spray" } },
  moves = { { "", "喷水", when = "Start", fade = .2 } } }
