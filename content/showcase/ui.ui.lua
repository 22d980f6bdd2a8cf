-- The showcase's button: a yellow round button with a star.
local ui = require "kit.ui"
return ui.atlas { density = 2, ui.round_button { name = "cheer", color = "yellow", icon = "star" } }
