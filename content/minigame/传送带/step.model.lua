-- Conveyor cut: the factory's step.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").step(), quality = .3 }
