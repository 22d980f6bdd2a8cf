-- Swipe cut: the eggplant.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").eggplant(), quality = .4 }
