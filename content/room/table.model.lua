-- A dining table under a gingham cloth with a white trim.
local kit = require "kit"
return kit.model { kit.furniture.table { width = 1.1, height = .47, material = "room/gingham", trim = "white", cloth = "white" }, far = kit.furniture.far }
