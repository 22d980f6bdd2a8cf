-- Swipe cut: the pumpkin's part 4.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").pumpkinPart(4), quality = .5 }
