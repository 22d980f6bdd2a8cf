-- Catch fruit: an apple tree.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").tree(0xe8322a), quality = .4 }
