-- Conveyor cut: the cutting zone's mark while nothing to cut is in it.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").mark(0xf0483e), quality = .4 }
