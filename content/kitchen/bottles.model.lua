-- Ketchup and mustard.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { kit.place({ -.04, 0, 0 }, parts.bottle("red")), kit.place({ .04, 0, 0 }, parts.bottle("yellow")) }
