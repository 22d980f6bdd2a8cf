-- Conveyor cut: the 紫甘菜.
local kit = require "kit"
return kit.model { require("minigame.传送带.parts").redCabbage(), quality = .35 }
