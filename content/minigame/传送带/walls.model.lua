-- Conveyor cut: the factory's walls.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").walls(), quality = .3 }
