-- Conveyor cut: the factory's bin.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").bin(), quality = .3 }
