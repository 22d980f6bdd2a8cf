-- Conveyor cut: the factory's surface.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").surface(), quality = .3 }
