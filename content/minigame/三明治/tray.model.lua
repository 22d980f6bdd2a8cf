-- The sandwich game: tray.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").tray(), quality = .3 }
