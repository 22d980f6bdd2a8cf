-- The flyer rider's body.
local kit = require "kit"
return kit.model { require("outside.rider.parts").body(), quality = .7 }
