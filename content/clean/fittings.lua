-- The back room's counters, in a restaurant's own colours: the washing counter (a cupboard under a top,
-- a sink of soapy water in the middle, room for the dirty stack on the left and a drainer on the right)
-- and a stretch of worktop. Both stand on y = 0 with their two doors facing the room (+z); the cleaning
-- tasks set their things on them at the same heights in every restaurant.
local kit = require "kit"
local S = kit.shape

local F = {}

-- The diner's colours: cream cupboards, warm wooden tops, a steel sink and a blue drainer.
F.diner = { cupboard = 0xfff0d8, top = 0xd98e4e, worktop = 0xe6a866, plinth = 0xe2bf92, doors = 0xfff8ec, sink = 0xc8d4dc,
            tap = 0xb8c4cc, drainer = 0x5cc4e0, drainerRail = 0x4aa8c8, knobs = { "teal", "yellow" } }

-- A basin sunk in the top: its rim standing a little proud, soapy water filling it to just under the rim,
-- a darker band of the basin's wall showing above the water.
function F.basin(c)
  local w, d, rim = .5, .44, .03
  local parts = {
    kit.box { size = { w - 2 * rim, .012, d - 2 * rim }, round = .004, color = c.basinWall, place = { 0, .858, 0 } },
    kit.box { size = { w - 2 * rim - .02, .006, d - 2 * rim - .02 }, round = .004, color = c.water, gloss = .9, emit = .12,
              place = { 0, .866, 0 } },
  }
  for _, sd in ipairs { 1, -1 } do
    parts[#parts + 1] = kit.box { size = { w, .024, rim }, round = .008, color = c.sink, gloss = .5, place = { 0, .868, sd * (d - rim) / 2 } }
    parts[#parts + 1] = kit.box { size = { rim, .024, d }, round = .008, color = c.sink, gloss = .5, place = { sd * (w - rim) / 2, .868, 0 } }
  end
  -- Ripples of light on the water.
  for i, r in ipairs { { -.08, -.05, .05 }, { .1, .06, .035 }, { .02, -.12, .03 } } do
    parts[#parts + 1] = kit.disc { radius = r[3], height = .002, color = 0xe8f6fb, gloss = .9, emit = .3, segments = 16,
                                   place = { r[1], .8695 + i * .0002, r[2] } }
  end
  return parts
end

function F.sink(c)
  c = c or F.diner
  return kit.model {
    kit.box { size = { 1.7, .8, .6 }, round = .04, color = c.cupboard, place = { 0, .4, 0 } },
    kit.box { size = { 1.76, .06, .66 }, round = .025, color = c.top, place = { 0, .83, 0 } },
    c.water and F.basin(c) or kit.box { size = { .46, .02, .42 }, round = .05, color = c.sink, gloss = .8, place = { 0, .861, 0 } },
    kit.clay { shape = S.union(.02, S.sphere(.05):at(-.16, .865, .14), S.sphere(.04):at(-.08, .87, .16), S.sphere(.035):at(.15, .865, .15)),
               color = "white" },
    kit.tube { path = { { 0, .86, -.26 }, { 0, 1.1, -.26 }, { 0, 1.14, -.18 }, { 0, 1.08, -.12 } }, radius = .02,
               color = c.tap, gloss = .8 },
    kit.box { size = { .44, .02, .4 }, round = .02, color = c.drainer, gloss = .6, place = { .58, .862, 0 } },
    kit.box { size = { .06, .05, .36 }, round = .02, color = c.drainerRail, place = { .78, .88, 0 } },
    kit.box { size = { .79, .6, .03 }, round = .02, color = c.doors, place = { -.42, .42, .305 } },
    kit.box { size = { .79, .6, .03 }, round = .02, color = c.doors, place = { .42, .42, .305 } },
    kit.ball { radii = { .03, .03, .02 }, color = c.knobs[1], place = { -.1, .55, .33 } },
    kit.ball { radii = { .03, .03, .02 }, color = c.knobs[2], place = { .1, .55, .33 } },
    ao = false,
  }
end

function F.worktop(c)
  c = c or F.diner
  return kit.model {
    kit.box { size = { 1.54, .08, .54 }, round = .02, color = c.plinth, place = { 0, .04, 0 } },
    kit.box { size = { 1.6, .72, .6 }, round = .04, color = c.cupboard, place = { 0, .44, 0 } },
    kit.box { size = { 1.66, .06, .66 }, round = .025, color = c.worktop, place = { 0, .83, 0 } },
    kit.box { size = { .74, .6, .03 }, round = .02, color = c.doors, place = { -.39, .45, .305 } },
    kit.box { size = { .74, .6, .03 }, round = .02, color = c.doors, place = { .39, .45, .305 } },
    kit.ball { radii = { .03, .03, .02 }, color = c.knobs[1], place = { -.1, .56, .33 } },
    kit.ball { radii = { .03, .03, .02 }, color = c.knobs[2], place = { .1, .56, .33 } },
    ao = false,
  }
end

-- The inn's colours: dark timber cupboards with paler cypress doors, a hinoki top, a grey stone basin full
-- of soapy water, a bamboo drainer and black iron knobs.
F.inn = { cupboard = 0x6a4430, top = 0xe8cf9a, worktop = 0xe8cf9a, plinth = 0x4a3022, doors = 0xc99a62, sink = 0x9a948a,
          basinWall = 0x6e6a62, water = 0x7ec4dc,
          tap = 0x8a8478, drainer = 0xb8c86a, drainerRail = 0x8aa04a, knobs = { "ink", "ink" } }

return F
