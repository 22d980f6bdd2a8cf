-- Plating: 糖01.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").sweet1(), quality = .5 }
