-- The hired cleaner's state machine: she stands at the door (Idle), waves hello (Show, once), and at a
-- task's spot scrubs away; "CleanType" says which task she is on.
local A = require "kit.anim"
return A.controller {
  name = "cleaner",
  parameters = { Idle = "trigger", Show = "trigger", CleanType = 0, Working = false },
  states = {
    { "Idle", "cast/clips/idle" },
    { "Wave", "cast/clips/cheer" },
    { "Scrub", "clean/clips/scrub" },
  },
  moves = { { "Idle", "Scrub", when = "Working" } },
  triggers = { { "Show", "Wave", back = "Idle" } },
}
