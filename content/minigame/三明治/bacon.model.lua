-- The sandwich game: bacon.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").bacon(), quality = .3 }
