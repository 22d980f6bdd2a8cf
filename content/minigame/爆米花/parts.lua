-- Popcorn's clay pieces, in metres, seen from across the counter into a big popper: a corn kernel,
-- the same kernel locked in ice, a fluffy popped corn, the ice cube that falls now and then, the
-- popper's striped back wall, its steel floor (which drops away to empty it), and the kettle that pours the kernels.
-- A kernel's models are shown at 0.55 of these sizes.
local kit = require "kit"
local S = kit.shape

local P = {}

-- The popper's inner floor lies at y = 0 and its back wall at z = -0.6; the kettle pours at the top.
P.FLOOR_Y, P.BACK_Z = 0, -.6

-- A corn kernel 0.4 high: a plump golden teardrop with a pale tip.
function P.kernel()
  local body = S.union(.06, S.ellipsoid(.16, .15, .12):at(0, .02, 0), S.ellipsoid(.09, .12, .08):at(0, -.1, 0))
  return {
    kit.clay { shape = body, color = 0xffb52a, gloss = .7, cells = 12,
               paints = { { S.sphere(.09):at(0, -.19, 0), 0xfff0c8, soft = .05 },
                          { S.sphere(.05):at(-.06, .08, .1), 0xffe29a, soft = .04 } } },
  }
end

-- The kernel frozen: the same teardrop in a lumpy crust of pale blue ice, its gold showing through
-- at the front, with white frost on its top.
function P.frozen()
  local crust = S.union(.08, S.ellipsoid(.2, .19, .16):at(0, .02, 0), S.ellipsoid(.13, .15, .12):at(0, -.1, 0))
  return {
    kit.clay { shape = crust:noise(11, .018), color = 0xaee0fa, gloss = .95, cells = 13,
               paints = { { S.ellipsoid(.1, .11, .08):at(0, -.01, .14), 0xffc95a, soft = .06 },
                          { S.sphere(.1):at(-.04, .17, .04), 0xffffff, soft = .06 },
                          { S.sphere(.04):at(-.09, .06, .15), 0xffffff, soft = .02 } } },
  }
end

-- A popped corn 0.6 across: a cloud of cream puffs with a little golden husk in its middle.
function P.popcorn()
  local puffs = S.union(.06,
    S.sphere(.17):at(0, .04, 0), S.sphere(.13):at(.15, .1, .04), S.sphere(.14):at(-.14, .08, -.03),
    S.sphere(.12):at(.05, .2, -.02), S.sphere(.12):at(-.04, -.1, .08), S.sphere(.11):at(.14, -.08, -.05),
    S.sphere(.1):at(-.16, -.06, .06))
  return {
    kit.clay { shape = puffs:noise(9, .012), color = 0xfff4d6, gloss = .3, cells = 15,
               paints = { { S.sphere(.07):at(.02, -.02, .16), 0xffc83a, soft = .05 },
                          { S.sphere(.1):at(-.06, -.16, 0), 0xffe6a8, soft = .08 } } },
  }
end

-- The ice cube 0.5 across: a clear blue rounded cube with a bright glint and a frosty edge.
function P.ice()
  return {
    kit.clay { shape = S.box(.25, .25, .25, .07), color = 0x9fdcff, gloss = .95, cells = 40,
               paints = { { S.box(.08, .16, .3, .03):place { -.1, .06, 0, rz = 30 }, 0xf4fbff, soft = .03 },
                          { S.box(.3, .03, .3, .02):at(0, -.23, 0), 0x6fc0ee, soft = .03 } } },
  }
end

-- The back wall, 16 wide: red and cream stripes under a yellow band with a white rule, the colours of a
-- fair's popcorn cart, on a dark red plinth below the floor.
function P.back()
  local parts = {
    kit.box { size = { 16, 7, .1 }, color = 0xfff0d2, place = { 0, 1.5, 0 } },
    kit.box { size = { 16, 1.6, .16 }, color = "yellow", place = { 0, 4.1, .05 } },
    kit.box { size = { 16, 2.4, .16 }, color = 0xa8322c, place = { 0, -1.2, .05 } },
  }
  for i = -16, 16 do
    if i % 2 == 0 then parts[#parts + 1] = kit.box { size = { .5, 3.5, .05 }, color = 0xf0483e, place = { i * .5, 1.6, .06 } } end
  end
  parts[#parts + 1] = kit.box { size = { 16, .08, .04 }, color = "white", place = { 0, 3.42, .14 } }
  return parts
end

-- The steel floor of the popper, 16 wide and deep enough to fill the picture below it, with a seam
-- along its front edge.
function P.floor()
  return {
    kit.box { size = { 16, 1.6, 1.4 }, color = 0xc4d0dc, place = { 0, -.8, 0 } },
    kit.box { size = { 16, .06, .08 }, color = 0x8a98a8, place = { 0, -.04, .66 } },
    kit.box { size = { 16, .05, .06 }, color = 0xe8eef4, place = { 0, -.5, .7 } },
  }
end

-- The kettle that pours the kernels: a round steel pot with a red lid and a lip, 1.2 across.
function P.kettle()
  return {
    kit.lathe { profile = { { 0, -.3 }, { .5, -.3, .1 }, { .6, 0, .08 }, { .55, .25, .04 }, { .58, .3, .02 }, { 0, .3 } },
                color = "steel", gloss = .8, segments = 48 },
    kit.clay { shape = S.ellipsoid(.6, .12, .6):at(0, .32, 0), color = "red", gloss = .5, cells = 48 },
    kit.clay { shape = S.sphere(.09):at(0, .46, 0), color = "yellow", gloss = .4, cells = 24 },
    kit.clay { shape = S.capsule({ -.55, .05, 0 }, { -.85, .45, 0 }, .05, .05), color = 0x3a2226, gloss = .3, cells = 40 },
  }
end

return P
