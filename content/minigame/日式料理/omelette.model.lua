-- Japanese chopping: the omelette.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").omelette(), quality = .6 }
