-- Pull radishes: the hole.
local kit = require "kit"
return kit.model { require("minigame.拔萝卜.parts").hole() }
