-- Catch fruit: the banana.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").banana(), quality = .35 }
