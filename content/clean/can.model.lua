-- An empty drink can lying on its side.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.cylinder(.026, .05, .006):place { 0, .026, 0, rz = 90 }, color = 0xf0483e,
             paints = { { S.box(.02, .03, .03, 0):at(0, .026, 0), "white" } } },
  quality = .5,
}
