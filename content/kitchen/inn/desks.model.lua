-- The desks of the inn kitchen's first four stations, in the worktop's frame: board, drink, iron plate
-- and pot, each with a material of its own so that one can blacken while its station burns.
local kit, P = require "kit", require "kitchen.inn_parts"
return kit.model {
  P.desk { x = 1.2, material = "kitchen/inn/desk_board" },
  P.desk { x = 2.0, material = "kitchen/inn/desk_drink" },
  P.desk { x = -.4, material = "kitchen/inn/desk_iron" },
  P.desk { x = .4, material = "kitchen/inn/desk_pot" },
}
