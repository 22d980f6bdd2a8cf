-- A tray of flour for coating.
local kit = require "kit"
return kit.model { require("food.board").flourTray() }
