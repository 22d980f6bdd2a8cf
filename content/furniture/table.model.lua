-- A dining table for two, 1 m across and 45 cm high.
local kit = require "kit"
return kit.model { kit.furniture.table {} }
