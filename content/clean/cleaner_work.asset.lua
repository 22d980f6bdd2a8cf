-- A hired cleaner at work on one task's spot: she scrubs away; "CleanType" says which task it is.
local A = require "kit.anim"
return A.controller {
  name = "cleaner_work",
  parameters = { CleanType = 0 },
  states = { { "Scrub", "clean/clips/scrub" } },
}
