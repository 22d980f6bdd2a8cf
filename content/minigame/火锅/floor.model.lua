-- Hotpot: the room's floor under both tables.
local kit = require "kit"
return kit.model { require("minigame.火锅.parts").floor() }
