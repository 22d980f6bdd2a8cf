-- The fryer assistant's long cooking chopsticks, bamboo with red tips where they are held.
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.capsule({ .008, 0, -.03 }, { .004, 0, .24 }, .007, .004), color = 0xe9c88a, gloss = .3, cells = 48,
             paints = { { S.box(.02, .02, .03):at(.008, 0, -.02), "red" } } },
  kit.clay { shape = S.capsule({ -.008, 0, -.03 }, { -.002, .004, .24 }, .007, .004), color = 0xe9c88a, gloss = .3, cells = 48,
             paints = { { S.box(.02, .02, .03):at(-.008, 0, -.02), "red" } } },
}
