-- The flyer rider's wheel.
local kit = require "kit"
return kit.model { require("outside.rider.parts").wheel(), quality = .7 }
