-- The iron-plate assistant's spatula: a wide steel blade on a red handle, along +z from the grip.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.capsule({ 0, 0, -.02 }, { 0, 0, .12 }, .014, .016), color = "red", gloss = .5, cells = 40 },
  kit.clay { shape = S.box(.055, .004, .06, .004):at(0, 0, .19), color = 0xe8eef2, gloss = .9, cells = 48 },
}
