-- Plating: the hand.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").hand() }
