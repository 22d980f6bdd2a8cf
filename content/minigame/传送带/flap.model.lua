-- Conveyor cut: the factory's flap.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").flap(), quality = .3 }
