-- The inn's waitress, in parts: the head (black hair in a bun with a red hairpin, a short fringe, face) on
-- its own, and six costumes, one a star level, each a whole skinned body below the head. A kimono with a
-- white collar crossed over the chest, a wide sash at the waist and split trousers below; a new star dresses
-- her up a little more: indigo with a red sash, then teal, red with a gold sash, purple with a patterned
-- sash, black with gold, and white and gold with a star.
local kit = require "kit"
local S, cast = kit.shape, kit.cast
local look = require "cast.waiter.look"

local inn = {}
local hair = 0x2a1e22

function inn.head()
  local head = cast.kidHead()
  local onHead = cast.onHead
  local bun = onHead(180, 55, 0, 1.08)
  local fringe = kit.many(.03, 5, function(i)
    local p = onHead(-40 + (i - 1) * 20, 38, 0, 1.0)
    return S.ellipsoid(.07, .05, .05):at(p[1], p[2], p[3])
  end)
  return look.model {
    kit.bind("head", kit.place(cast.head, {
      kit.clay { shape = head, color = "skin", cells = 72, error = .0011 },
      kit.clay { shape = S.union(.03, { cast.scalp(), S.ellipsoid(.15, .14, .15):at(bun[1], bun[2] + .02, bun[3]), fringe }),
                 -- Finely meshed: the light runs along the dark hair and shows every facet of a coarse one.
                 color = hair, cells = 104, gloss = .3, error = .0011 },
      -- The hairpin through the bun: a stick with a red bead and a little white flower.
      kit.tube { path = { { -.2, bun[2] + .04, bun[3] }, { .2, bun[2] + .1, bun[3] } }, radius = .012, color = 0xd8b070 },
      kit.ball { radius = .035, color = 0xe0403a, gloss = .6, place = { .21, bun[2] + .1, bun[3] } },
      kit.ball { radii = { .045, .045, .02 }, color = "white", place = { -.16, bun[2] + .12, bun[3] + .08 } },
      cast.face(head, { skin = "skin", brow = hair, blush = 0xff8f8f, eyeY = -.025, lashes = true }),
    })),
  }
end

inn.costumes = {
  { robe = 0x2f4f86, obi = 0xe0403a, lower = 0x24305a, collar = "white" },
  { robe = 0x2fb9b0, obi = 0xffc83a, lower = 0x1f6f72, collar = "white" },
  { robe = 0xf0483e, obi = 0xffc83a, lower = 0x7a2430, collar = "white", cord = "white" },
  { robe = 0x8a5ad0, obi = 0xff9aa8, lower = 0x3e2a66, collar = 0xfff0c0, cord = 0xffd84a },
  { robe = 0x2a2a36, obi = 0xffc83a, lower = 0x2a2a36, collar = "white", cord = 0xf0483e },
  { robe = "white", obi = 0xffc83a, lower = 0xe8d8b0, collar = 0xffc83a, cord = 0xf0483e, star = true },
}

function inn.costume(level)
  local c = inn.costumes[level + 1]
  local torso = cast.torso()
  -- The collar: two bands crossing over the chest, left over right.
  local collar = S.union(.005, {
    S.box(.03, .25, 1):place { .06, .48, 0, rz = -28 },
    S.box(.03, .25, 1):place { -.06, .48, 0, rz = 28 },
  }):clip(S.half({ 0, 0, -1 }, -.05), 0)
  local paints = { { collar, c.collar }, { S.box(1, .05, 1):at(0, .33, 0), c.obi }, { S.half({ 0, 1, 0 }, .27), c.lower } }
  if c.cord then paints[#paints + 1] = { S.box(1, .008, 1):at(0, .335, 0), c.cord } end
  local extras = {
    -- The sash's bow behind.
    kit.clay { shape = S.union(.01, S.box(.08, .05, .03, .02):at(0, .34, -.2), S.box(.04, .07, .03, .015):at(0, .3, -.22)),
               color = c.obi, cells = 32 },
  }
  if c.star then extras[#extras + 1] = look.star(torso) end
  return look.model {
    kit.bind("body", { kit.clay { shape = torso, color = c.robe, paints = paints }, extras }),
    cast.limbs { sleeve = c.robe, hand = "skin", trousers = c.lower, shoe = "white" },
  }
end

return inn
