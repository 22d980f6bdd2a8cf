-- The roof of the one-storey diner, which the three-star growth takes away.
local kit = require "kit"
return kit.model { require("map.building").western(2, "lowRoof"), quality = .5 }
