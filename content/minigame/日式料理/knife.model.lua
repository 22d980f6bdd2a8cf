-- Japanese chopping: the knife.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").knife(), quality = .4 }
