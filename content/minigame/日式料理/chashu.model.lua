-- Japanese chopping: the chashu.
local kit = require "kit"
return kit.model { require("minigame.日式料理.parts").chashu(), quality = .6 }
