-- Swipe cut: the pumpkin's part 2.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").pumpkinPart(2), quality = .5 }
