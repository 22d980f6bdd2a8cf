-- The flyer rider's leg.
local kit = require "kit"
return kit.model { require("outside.rider.parts").leg(), quality = .7 }
