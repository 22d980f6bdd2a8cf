-- An assistant's state machine: waiting, cooking on "Play", holding the finished dish on "Finish".
local A = require "kit.anim"
return A.controller {
  name = "assistant",
  default = "待机",
  parameters = { Play = "trigger", Finish = "trigger" },
  states = { { "待机", "cast/clips/idle" }, { "做菜", "做菜/订单UI/助手/cook" }, { "完成", "做菜/订单UI/助手/hold" } },
  moves = {
    { "", "做菜", when = "Play", fade = .15 },
    { "", "完成", when = "Finish", fade = .2 },
  },
}
