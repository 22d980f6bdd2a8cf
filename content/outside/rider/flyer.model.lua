-- The flyer rider's flyer.
local kit = require "kit"
return kit.model { require("outside.rider.parts").flyer(), quality = .7 }
