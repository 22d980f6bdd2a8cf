-- Conveyor cut: the 西瓜.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").watermelon(), quality = .35 }
