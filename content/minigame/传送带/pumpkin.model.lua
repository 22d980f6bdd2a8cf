-- Conveyor cut: the 南瓜.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").pumpkin(), quality = .35 }
