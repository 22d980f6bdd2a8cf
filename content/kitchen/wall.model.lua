-- The tiled wall behind the worktop, with a wooden shelf along its top and a wooden ledge along its foot,
-- where it meets the worktop.
local kit = require "kit"
return kit.model {
  kit.plane { size = { 7.2, 1.8 }, step = .4, color = "white", material = "kitchen/tiles",
              uv = { u = { 3.2, 0, 0, 0 }, v = { 0, -3.2, 0, 0 } }, place = { 0, .9, 0 } },
  kit.box { size = { 7.2, .05, .16 }, round = .015, color = "wood", place = { 0, 1.62, .08 }, step = .4 },
  kit.box { size = { 7.2, .05, .036 }, round = .012, color = "wood", place = { 0, .925, .018 }, step = .4 },
}
