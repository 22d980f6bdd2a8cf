-- Swipe cut: the potato.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").potato(), quality = .4 }
