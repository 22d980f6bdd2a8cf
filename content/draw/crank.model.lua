-- The machine's crank, facing +z, turning about its own z axis.
local kit = require "kit"
return kit.model { require("draw.parts").crank(), quality = .7 }
