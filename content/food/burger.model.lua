-- A burger on a plate, as it is served.
local kit = require "kit"
-- Table food is seen small: a lower quality keeps it light.
return kit.model { kit.food.plate {}, kit.food.burger { place = { 0, .012, 0 } }, quality = .45 }
