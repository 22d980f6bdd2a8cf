-- The fire-out bar's red fill, starting at its left end (x = 0) and 22 cm long.
local kit = require "kit"
return kit.model { kit.box { size = { .22, .032, .024 }, round = .008, color = "coral", place = { .11, 0, 0 } } }
