-- Catch fruit: the hills.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").hills() }
