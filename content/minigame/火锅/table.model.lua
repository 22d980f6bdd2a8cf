-- Hotpot: the table.
local kit = require "kit"
return kit.model { require("minigame.火锅.parts").table(), quality = .3 }
