-- Japanese chopping: the cutlet.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").cutlet(), quality = .6 }
