-- Japanese chopping: the wall.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").wall(), quality = .4 }
