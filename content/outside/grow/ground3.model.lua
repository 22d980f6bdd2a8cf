-- The three-star diner's ground floor and plot, which stay as they are while the storey grows on top.
local kit = require "kit"
return kit.model { require("map.building").western(3, "ground"), quality = .5 }
