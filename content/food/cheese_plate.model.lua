-- The small plate the grater stands on, which catches the shreds: white with a yellow band, 17 cm across.
local kit = require "kit"
return kit.model { kit.food.plate { size = .17, rim = 0xffc83a } }
