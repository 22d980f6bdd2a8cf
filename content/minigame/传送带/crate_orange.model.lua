-- Conveyor cut: a crate of oranges by the wall.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").crate(0xff9420), quality = .3 }
