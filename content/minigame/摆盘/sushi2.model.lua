-- Plating: 寿司02.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").sushi2(), quality = .5 }
