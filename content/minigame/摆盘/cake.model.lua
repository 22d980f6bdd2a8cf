-- Plating: 蛋糕.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").cake(), quality = .5 }
