-- Japanese chopping: the belt.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").belt(), quality = .4 }
