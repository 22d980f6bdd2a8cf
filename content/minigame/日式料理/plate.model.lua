-- Japanese chopping: the plate.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").plate(), quality = .4 }
