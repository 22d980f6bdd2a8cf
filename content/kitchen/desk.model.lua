-- One station's desk (the fryer's and the oven's), which blackens while its station burns.
local kit, parts = require "kit", require "kitchen.parts"
return kit.model { parts.desk { material = "kitchen/burn/desk" } }
