-- A child's fork: a round silver handle and four short tines.
local kit = require "kit"
local S = kit.shape
local tines = {}
for i = -1.5, 1.5 do tines[#tines + 1] = S.capsule({ i * .006, .07, 0 }, { i * .006, .1, 0 }, .0022, .002) end
return kit.model {
  kit.clay { shape = S.union(.004, { S.capsule({ 0, -.06, 0 }, { 0, .06, 0 }, .007, .005),
                                     S.box(.013, .006, .003, .002):at(0, .068, 0), table.unpack(tines) }),
             color = 0xd8dde6, gloss = .8, cells = 40 },
  quality = .6,
}
