-- The applauding crowd: standing about, then cheering and clapping while "拍手" is set.
local A = require "kit.anim"
return A.controller {
  name = "crowd",
  parameters = { ["拍手"] = false },
  states = { { "Idle", "cast/clips/idle" }, { "Clap", "cast/clips/cheer" } },
  moves = { { "Idle", "Clap", when = "拍手" }, { "Clap", "Idle", when = "!拍手" } },
}
