-- Pull radishes: the radish.
local kit = require "kit"
-- Seen small and many times over: a light mesh.
return kit.model { require("minigame.拔萝卜.parts").radish(), quality = .5 }
