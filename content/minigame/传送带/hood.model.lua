-- Conveyor cut: the factory's hood.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").hood(), quality = .3 }
