-- The sandwich game: green_bread.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").greenBread(), quality = .3 }
