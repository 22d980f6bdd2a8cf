-- The cook challenge's medal: a gold disc with a star, drawn small (the chef scales it up to fly).
local kit = require "kit"
local S = kit.shape
return kit.model {
  kit.clay { shape = S.cylinder(2, .25, .2):place { rx = 90 }, color = "yellow", gloss = .8, cells = 40,
             paints = { { S.extrude({ { 0, 1.4 }, { .4, .45 }, { 1.35, .4 }, { .6, -.2 }, { .85, -1.2 }, { 0, -.6 },
                                      { -.85, -1.2 }, { -.6, -.2 }, { -1.35, .4 }, { -.4, .45 } }, 1, 0), 0xffe58a } } },
}
