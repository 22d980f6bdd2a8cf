-- Pull radishes: the bomb.
local kit = require "kit"
-- Seen small and many times over: a light mesh.
return kit.model { require("minigame.拔萝卜.parts").bomb(), quality = .5 }
