-- The sandwich game: pink_cheese.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").pinkCheese(), quality = .3 }
