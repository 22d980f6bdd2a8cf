-- Catch fruit: the grey stone.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").stone(1), quality = .35 }
