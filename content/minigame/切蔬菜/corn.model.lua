-- Swipe cut: the corn.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").corn(), quality = .25 }
