-- Hotpot: the plate.
local kit = require "kit"
return kit.model { require("minigame.火锅.parts").plate(), quality = .4 }
