-- Swipe cut: the pumpkin's part 5.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").pumpkinPart(5), quality = .5 }
