-- The desks of the first four stations, in the worktop's frame: board, drink, iron plate and pot, each
-- with a material of its own so that one can blacken while its station burns.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model {
  parts.desk { x = 1.2, material = "kitchen/burn/desk_board" },
  parts.desk { x = 2.0, material = "kitchen/burn/desk_drink" },
  parts.desk { x = -.4, material = "kitchen/burn/desk_iron" },
  parts.desk { x = .4, material = "kitchen/burn/desk_pot" },
}
