-- Popcorn: the ice.
local kit = require "kit"
return kit.model { require("minigame.爆米花.parts").ice() }
