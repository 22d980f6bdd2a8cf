-- Food of the inn's pan and iron-plate steps, in metres, standing on y = 0.
local kit = require "kit"
local S = kit.shape

local pan = {}

-- A thin slice of fatty beef, 5 cm across, gently waved, red with streaks of white fat.
function pan.beefSlice()
  local slab = S.box(.025, .0014, .016, .0012):ripple(3, .0012):at(0, .0016, 0)
  local fat = S.union(.002,
    S.capsule({ -.03, .002, -.007 }, { .03, .002, -.003 }, .0045),
    S.capsule({ -.03, .002, .009 }, { .03, .002, .012 }, .003),
    S.capsule({ -.014, .002, -.02 }, { .004, .002, .02 }, .0025))
  return { kit.clay { shape = slab, color = 0xc9424c, gloss = .4, cells = 64, paints = { { fat, 0xf6e4dc, soft = .0015 } } } }
end

return pan
