-- The inn's sake tray.
local kit = require "kit"
return kit.model { require("food.japanese.sake").tray() }
