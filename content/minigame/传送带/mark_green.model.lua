-- Conveyor cut: the cutting zone's mark while something to cut is in it.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").mark(0x6cc644), quality = .4 }
