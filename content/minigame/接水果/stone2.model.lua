-- Catch fruit: the brown stone.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").stone(2), quality = .35 }
