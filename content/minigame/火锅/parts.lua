-- Hotpot's clay pieces, in metres (seen from across the table, so big and bold): the pot of red broth
-- on its burner, a bacon slice, a bone, a plate, the table and the wall behind it.
local kit = require "kit"
local S = kit.shape

local P = {}

P.POT_RADIUS, P.BROTH_Y = 1.45, .62

-- The pot: a wide round pan with two handles and a rim, and its broth.
function P.pot()
  return {
    kit.lathe { profile = { { 0, .08 }, { 1.38, .1, .1 }, { 1.5, .5, .06 }, { 1.6, .72, .05 }, { 1.5, .74, .03 }, { 1.42, .62, .03 },
                            { 1.3, .2, .05 }, { 0, .2 } }, color = 0x5b4a52, gloss = .55, segments = 64 },
    kit.clay { shape = S.torus(.16, .05):place { 1.72, .56, 0, rz = 90 } + S.torus(.16, .05):place { -1.72, .56, 0, rz = 90 },
               color = 0x3e3238, gloss = .5, cells = 48 },
    kit.disc { radius = 1.42, height = .04, color = 0xe8553c, round = .02, place = { 0, P.BROTH_Y - .02, 0 } },
    -- Tofu and chillies floating in the broth, between the holes.
    kit.clay { shape = kit.many(0, 5, function(i)
      local a = i * 1.26 + .3
      return S.box(.07, .05, .07, .02):at(math.cos(a) * 1.22, P.BROTH_Y + .02, math.sin(a) * 1.22)
    end), color = 0xfff3d6, cells = 88 },
    kit.clay { shape = kit.many(0, 5, function(i)
      local a = i * 1.26 + .9
      return S.ellipsoid(.11, .045, .05):at(math.cos(a) * 1.2, P.BROTH_Y + .02, math.sin(a) * 1.2)
    end), color = 0xb8241c, gloss = .6, cells = 88 },
  }
end

-- The burner under the pot.
function P.burner()
  return {
    kit.lathe { profile = { { 0, 0 }, { 1.1, 0, .06 }, { 1.15, .12, .04 }, { 1.0, .14 }, { 0, .14 } }, color = 0x6b7c8c,
                gloss = .4, segments = 48 },
  }
end

-- A bacon slice 0.42 long: a wavy strip, pink meat with white fat bands.
function P.bacon()
  local strip = S.worm { { -.2, .02, 0, .035 }, { -.1, .05, .02, .04 }, { 0, .02, -.02, .045 }, { .1, .05, .02, .04 },
                         { .2, .02, 0, .035 } }
  local slab = S.union(.02, strip, S.box(.2, .02, .07, .02):at(0, .035, 0))
  return {
    kit.clay { shape = slab, color = 0xf07a7a, gloss = .35, cells = 56,
               paints = { { S.box(.3, .1, .018, .01):at(0, .03, .03), 0xfff0e6, soft = .01 },
                          { S.box(.3, .1, .014, .01):at(0, .03, -.035), 0xfff0e6, soft = .01 } } },
  }
end

-- A bone 0.44 long: a shaft with two round knobs at each end.
function P.bone()
  local knobs = S.sphere(.06):at(-.2, .05, .04) + S.sphere(.06):at(-.2, .05, -.04) + S.sphere(.06):at(.2, .05, .04)
    + S.sphere(.06):at(.2, .05, -.04)
  return {
    kit.clay { shape = S.union(.03, S.capsule({ -.18, .05, 0 }, { .18, .05, 0 }, .035, .035), knobs), color = 0xfff6e0,
               gloss = .4, cells = 56 },
  }
end

-- A plate 1.2 across, white with a blue rim.
function P.plate()
  return {
    kit.lathe { profile = { { 0, 0 }, { .5, 0, .02 }, { .6, .07, .015 }, { .56, .08 }, { .46, .03 }, { 0, .03 } },
                color = "white", gloss = .6, segments = 48 },
    kit.clay { shape = S.torus(.56, .018):at(0, .075, 0), color = "blue", cells = 48 },
  }
end

-- The table the pot stands on, wide enough for the widest screen, and the warm wall behind it.
function P.table()
  local planks = kit.many(0, 8, function(i) return S.box(18, .02, .02, .01):at(0, .001, -6 + i * 1.6) end)
  return {
    kit.clay { shape = S.box(18, .2, 9, .1):at(0, -.2, 0), color = "wood", gloss = .15, cells = 88,
               paints = { { planks, "darkWood", soft = .02 } } },
    kit.clay { shape = S.box(24, 8, .3, .1):at(0, 3.8, -8.5), color = 0xffd9a8, gloss = .05, cells = 64 },
  }
end

return P
