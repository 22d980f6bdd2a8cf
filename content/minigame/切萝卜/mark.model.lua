-- Knife row: the mark.
local kit = require "kit"
return kit.model { require("minigame.切萝卜.parts").mark() }
