-- Japanese chopping: the salmon.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").salmon(), quality = .6 }
