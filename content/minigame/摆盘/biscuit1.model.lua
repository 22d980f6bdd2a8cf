-- Plating: 饼干01.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").biscuit1(), quality = .5 }
