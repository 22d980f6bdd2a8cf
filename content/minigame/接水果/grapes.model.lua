-- Catch fruit: the grapes.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").grapes(), quality = .25 }
