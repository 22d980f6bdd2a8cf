-- The flyer rider's arm.
local kit = require "kit"
return kit.model { require("outside.rider.parts").arm(), quality = .7 }
