-- Swipe cut: the kitchen wall.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").wall(), quality = .5 }
