-- Swipe cut: the carrot.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").carrot(), quality = .4 }
