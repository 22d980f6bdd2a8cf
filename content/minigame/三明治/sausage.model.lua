-- The sandwich game: sausage.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").sausage(), quality = .3 }
