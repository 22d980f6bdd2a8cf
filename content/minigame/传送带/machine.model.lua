-- Conveyor cut: the factory's machine.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").machine(), quality = .3 }
