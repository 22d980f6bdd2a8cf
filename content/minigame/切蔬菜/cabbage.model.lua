-- Swipe cut: the cabbage.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").cabbage(), quality = .4 }
