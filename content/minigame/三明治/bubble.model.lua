-- The sandwich game: bubble.
local kit = require "kit"
return kit.model { require("minigame.三明治.parts").bubble() }
