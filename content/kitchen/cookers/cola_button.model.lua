-- The cola machine's press button.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.colaButton(), ao = false }
