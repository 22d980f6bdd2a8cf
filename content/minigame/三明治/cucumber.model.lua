-- The sandwich game: cucumber.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").cucumber(), quality = .3 }
