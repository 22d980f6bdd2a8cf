-- A fire's state machine: it burns until told "PutOut", then goes out.
local A = require "kit.anim"
return A.controller { name = "flame", default = "烧", parameters = { PutOut = "trigger" },
  states = { { "烧", "做菜/着火/flame_burn" }, { "灭", "做菜/着火/flame_out" } },
  moves = { { "", "灭", when = "PutOut", fade = .05 } } }
