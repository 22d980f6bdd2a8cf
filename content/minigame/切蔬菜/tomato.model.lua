-- Swipe cut: the tomato.
local kit = require "kit"
return kit.model { require("minigame.切蔬菜.parts").tomato(), quality = .4 }
