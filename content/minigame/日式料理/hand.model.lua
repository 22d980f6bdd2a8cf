-- Japanese chopping: the hand.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").hand(), quality = .4 }
