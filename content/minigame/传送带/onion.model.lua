-- Conveyor cut: the 洋葱.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").onion(), quality = .35 }
