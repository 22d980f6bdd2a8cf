-- Plating: 寿司01.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").sushi1(), quality = .5 }
