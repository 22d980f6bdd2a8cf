-- The sandwich game: triangle_bread.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").triangleBread(), quality = .3 }
