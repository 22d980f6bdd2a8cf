-- Plating: 寿司03.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").sushi3(), quality = .5 }
