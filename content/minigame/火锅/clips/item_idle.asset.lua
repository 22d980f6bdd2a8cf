-- A hotpot item at rest: still (its bobbing comes from the game).
local T = require "kit.template"
return T.clip { name = "item_idle", length = 1, loop = true, curves = { { "Body", "position.y", { { 0, 0 }, { 1, 0 } } } } }
