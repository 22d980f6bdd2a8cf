-- Conveyor cut: a crate of tomatoes by the wall.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").crate(0xf23526), quality = .3 }
