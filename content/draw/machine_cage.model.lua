-- The capsule machine's cage of white hoops under its yellow cap.
local kit = require "kit"
return kit.model { require("draw.parts").cage(), quality = .7 }
