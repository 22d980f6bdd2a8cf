-- Hotpot: the ripple round an item floating in the broth.
local kit = require "kit"
local S = kit.shape
return kit.model { kit.clay { shape = S.torus(.2, .018), color = 0xffb0a0, gloss = .6, cells = 40 } }
