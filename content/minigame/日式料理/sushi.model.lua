-- Japanese chopping: the sushi.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").sushi(), quality = .6 }
