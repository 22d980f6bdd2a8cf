-- Conveyor cut: the 青苹果.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").greenApple(), quality = .35 }
