-- The oven's glass pane.
local parts = require "kitchen.parts"
return require("kit").model { parts.ovenWindow() }
