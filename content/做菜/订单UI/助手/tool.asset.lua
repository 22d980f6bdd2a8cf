-- The state machine of an assistant's tool: held, then working on "Play".
local A = require "kit.anim"
return A.controller {
  name = "assistant_tool",
  default = "拿着",
  parameters = { Play = "trigger" },
  states = { { "拿着", "做菜/订单UI/助手/tool_hold" }, { "工作", "做菜/订单UI/助手/tool_work" } },
  moves = { { "", "工作", when = "Play", fade = .1 } },
}
