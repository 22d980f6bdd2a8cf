-- Catch fruit: the apple.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").apple(), quality = .35 }
