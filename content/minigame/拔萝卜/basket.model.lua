-- Pull radishes: the basket.
local kit = require "kit"
-- Seen small and many times over: a light mesh.
return kit.model { require("minigame.拔萝卜.parts").basket(), quality = .4 }
