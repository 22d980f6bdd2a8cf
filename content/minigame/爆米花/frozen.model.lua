-- Popcorn: the frozen.
local kit = require "kit"
return kit.model { require("minigame.爆米花.parts").frozen() }
