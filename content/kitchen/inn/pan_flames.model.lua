-- The ring of flames under the inn's square iron plate, reaching round its corners (the pan stands on its
-- station turned 8 degrees, and is drawn a fifth larger than its model).
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.flames { square = true, turn = -8 }, ao = false }
