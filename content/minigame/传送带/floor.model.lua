-- Conveyor cut: the factory's floor.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").floor(), quality = .3 }
