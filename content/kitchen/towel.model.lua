-- A tea towel with blue stripes, folded on the worktop.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.cloth { stripe = "blue" } }
