-- Knife row's clay pieces, in metres, seen close: the chopping table along the wall, the big knife, a
-- mark the blade leaves on the table, and the rows' vegetables (swipe cut's, drawn at a tenth of their
-- size, lying down).
local kit = require "kit"
local S = kit.shape

local P = {}

-- The table runs along the kitchen's wall past either edge of the widest screen, so the row lies on a
-- worktop and not on a slab hung in front of the tiles; a few darker streaks of grain along its front.
function P.table()
  local p = {
    kit.box { size = { 2.8, .1, .42 }, round = .02, color = 0xe9a85c, place = { 0, -.05, 0 } },
    kit.box { size = { 2.86, .03, .46 }, round = .01, color = 0xc98a4e, place = { 0, -.115, 0 } },
    kit.box { size = { 2.76, .004, .38 }, color = 0xf4c585, place = { 0, .002, 0 } },
  }
  for _, g in ipairs { { -.9, -.03, .5 }, { -.2, -.062, .34 }, { .45, -.024, .42 }, { 1.05, -.07, .3 }, { -1.2, -.075, .26 } } do
    p[#p + 1] = kit.box { size = { g[3], .005, .004 }, round = .002, color = 0xd8944c, place = { g[1], g[2], .211 } }
  end
  return p
end

-- The big knife: a broad steel blade with its edge down, a darker spine along its back and the hole it
-- hangs by, a wooden handle to the right held by two brass rivets.
function P.knife()
  return {
    kit.box { size = { .2, .12, .05 }, round = .012, color = 0xc4d2df, gloss = .6, place = { 0, 0, 0 } },
    kit.box { size = { .2, .02, .054 }, round = .008, color = 0x8e9fb2, gloss = .6, place = { 0, .052, 0 } },
    kit.box { size = { .2, .014, .03 }, round = .006, color = 0xfafcff, gloss = .8, place = { 0, -.058, 0 } },
    kit.box { size = { .028, .028, .056 }, round = .013, color = 0x5d6b7c, place = { -.066, .024, 0 } },
    kit.clay { shape = S.capsule({ .1, .03, 0 }, { .2, .03, 0 }, .018, .016), color = 0x9a5a2c, cells = 32 },
    kit.box { size = { .012, .012, .04 }, round = .006, color = 0xffc83a, place = { .13, .03, 0 } },
    kit.box { size = { .012, .012, .04 }, round = .006, color = 0xffc83a, place = { .17, .03, 0 } },
  }
end

function P.mark()
  return { kit.box { size = { .012, .004, .3 }, color = 0x8a5a2a, place = { 0, .002, 0 } } }
end

return P
