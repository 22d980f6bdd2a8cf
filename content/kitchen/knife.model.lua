-- The chef's knife that hovers over the board while food is chopped.
local kit = require "kit"
return kit.model { kit.kitchen.knife {} }
