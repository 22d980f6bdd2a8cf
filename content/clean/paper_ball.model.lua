-- A crumpled paper ball.
local kit = require "kit"
local S = kit.shape
return kit.model { kit.clay { shape = S.sphere(.035):noise(40, .006):at(0, .033, 0), color = 0xf4f0e6 }, quality = .5 }
