-- Hotpot: the bacon.
local kit = require "kit"
return kit.model { require("minigame.火锅.parts").bacon() }
