-- Catch fruit: the orange.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").orange(), quality = .35 }
