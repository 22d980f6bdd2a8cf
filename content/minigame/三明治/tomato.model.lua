-- The sandwich game: tomato.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").tomato(), quality = .3 }
