-- The flyer rider's head.
local kit = require "kit"
return kit.model { require("outside.rider.parts").headModel(), quality = .7 }
