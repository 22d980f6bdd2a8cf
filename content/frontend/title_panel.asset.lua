-- The select screen's title panel: its pop as it shows.
local T = require "kit.template"
return T.controller {
  name = "title_panel",
  default = "Pop",
  states = { { "Pop", "frontend/clips/title_panel_pop" } },
}
