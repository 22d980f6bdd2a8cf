-- Plating: 糖02.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").sweet2(), quality = .5 }
