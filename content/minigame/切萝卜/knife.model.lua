-- Knife row: the knife.
local kit = require "kit"
return kit.model { require("minigame.切萝卜.parts").knife() }
