-- Swipe cut: the pumpkin's part 1.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").pumpkinPart(1), quality = .5 }
