-- Pull radishes: the flowers, grass tufts and stepping stones on the meadow.
local kit = require "kit"
return kit.model { require("minigame.拔萝卜.parts").flowers(), quality = .6 }
