-- The sandwich game: yellow_cheese.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").yellowCheese(), quality = .3 }
