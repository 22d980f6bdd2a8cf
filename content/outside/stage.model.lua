-- The round stage the building stands on while it grows into a new star: a cream disc with a gold rim.
local kit = require "kit"
return kit.model {
  kit.lathe { profile = { { 0, .12 }, { 5.6, .12, .05 }, { 5.8, .06, .05 }, { 5.9, 0 } }, color = 0xfff2da, segments = 48 },
  kit.lathe { profile = { { 5.6, .13 }, { 5.8, .13, .03 }, { 5.8, .07 } }, color = 0xffc94a, segments = 48, gloss = .7 },
  ao = false,
}
