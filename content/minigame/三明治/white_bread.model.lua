-- The sandwich game: white_bread.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").whiteBread(), quality = .3 }
