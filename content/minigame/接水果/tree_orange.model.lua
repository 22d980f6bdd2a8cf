-- Catch fruit: an orange tree.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").tree(0xff9420), quality = .4 }
