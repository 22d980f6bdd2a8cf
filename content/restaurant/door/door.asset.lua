-- The entrance door: shut until told to open, it swings in and stays open until told to close.
local A = require "kit.anim"
return A.controller {
  name = "door",
  default = "Shut",
  parameters = { ["开门"] = "trigger", ["关门"] = "trigger" },
  states = {
    { "Shut", "restaurant/door/shut" }, { "Opening", "restaurant/door/opening" },
    { "Open", "restaurant/door/held" }, { "Closing", "restaurant/door/closing" },
  },
  triggers = {
    { "开门", "Opening", back = "Open", exit = .98, fade = .05, self = false },
    { "关门", "Closing", back = "Shut", exit = .98, fade = .05, self = false },
  },
}
