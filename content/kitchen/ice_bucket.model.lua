-- A pail of ice for the drinks, with its scoop.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.iceBucket() }
