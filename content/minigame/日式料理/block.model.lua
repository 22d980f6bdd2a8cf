-- Japanese chopping: the block.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").block(), quality = .4 }
