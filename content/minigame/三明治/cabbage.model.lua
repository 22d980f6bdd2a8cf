-- The sandwich game: cabbage.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").cabbage(), quality = .3 }
