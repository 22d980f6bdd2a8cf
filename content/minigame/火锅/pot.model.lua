-- Hotpot: the pot.
local kit = require "kit"
return kit.model { require("minigame.火锅.parts").pot(), quality = .7 }
