-- Plating: 糖03.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").sweet3(), quality = .5 }
