-- The flyer rider's frame.
local kit = require "kit"
return kit.model { require("outside.rider.parts").frame(), quality = .7 }
