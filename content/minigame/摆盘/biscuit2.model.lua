-- Plating: 饼干02.
local kit = require "kit"
return kit.model { require("minigame.摆盘.parts").biscuit2(), quality = .5 }
