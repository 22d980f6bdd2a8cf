-- Swipe cut: the slash.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").slash(), quality = .4 }
