-- Swipe cut: the pumpkin's part 6.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").pumpkinPart(6), quality = .5 }
