-- Swipe cut: the pumpkin's part 3.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").pumpkinPart(3), quality = .5 }
