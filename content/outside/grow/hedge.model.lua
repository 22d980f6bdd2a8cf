-- Low hedges along both side walls of the diner, in the building's own place.
local kit = require "kit"
local S = kit.shape
local function hedge(x)
  return kit.clay { shape = S.box(.2, .3, 1.4, .12):noise(18, .015):at(x, .27, -.2), color = 0x4faa3e, gloss = .2, cells = 40 }
end
return kit.model { hedge(-1.48), hedge(1.48), quality = .5 }
