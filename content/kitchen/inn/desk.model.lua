-- One desk of the inn kitchen (the fryer's and the oven's), which blackens while its station burns.
local kit, P = require "kit", require "kitchen.inn_parts"
return kit.model { P.desk { material = "kitchen/inn/desk" } }
