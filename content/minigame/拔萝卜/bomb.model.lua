-- Pull radishes: the bomb.
local kit = require "kit"
return kit.model { require("minigame.拔萝卜.parts").bomb() }
