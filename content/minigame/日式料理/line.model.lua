-- Japanese chopping: the line.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").line(), quality = .6 }
