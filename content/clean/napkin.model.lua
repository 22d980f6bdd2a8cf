-- A dropped paper napkin, crumpled flat.
local kit = require "kit"
local S = kit.shape
return kit.model { kit.clay { shape = S.box(.05, .006, .05, .004):noise(25, .004):place { 0, .006, 0, ry = 20 }, color = 0xffc8d8 }, quality = .5 }
