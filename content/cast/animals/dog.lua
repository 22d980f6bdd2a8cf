-- The dog as the cast dresses it (see kit/cast.lua): a customer. Sandy with floppy brown ears, a cream muzzle and a black nose, a green polo shirt
-- and brown shorts.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur, ears, cream, shirt, shorts = 0xf2c27e, 0x9a5a30, 0xfff1d8, 0x6cc644, 0x8a5a3a

local ear = S.ellipsoid(.075, .2, .1):place { .37, -.01, -.02, rz = 16, rx = 6 }
local snout = S.ellipsoid(.16, .11, .12):at(0, -.12, .26)
local head = S.union(.05, { cast.skull(1.02, .97), snout })

return {
  wide = 1.1,
  body = {
    kit.clay { shape = cast.torso(1.1), color = shirt, paints = { { S.half({ 0, 1, 0 }, .29), shorts } } },
    kit.clay { shape = S.extrude({ { -.09, 0 }, { .09, 0 }, { .05, -.06 }, { -.05, -.06 } }, .02, .012):place { 0, .62, .17, rx = -18 },
               color = "white", cells = 32 },
    kit.clay { shape = S.worm { { 0, .25, -.18, .035 }, { 0, .34, -.3, .04 }, { .02, .46, -.32, .045 } }, color = fur, cells = 32 },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0012,
               paints = { { S.ellipsoid(.15, .1, .2):at(0, -.14, .3), cream }, { S.ellipsoid(.1, .09, .1):at(.16, .2, .27), "white" } } },
    kit.clay { shape = S.union(0, { ear, ear:mirror() }), color = ears, cells = 48 },
    kit.ball { radii = { .05, .036, .03 }, color = "ink", gloss = .9, place = { 0, -.07, .37 } },
  },
  face = { skin = fur, eyeX = .16, eyeY = .03, mouthY = -.19, mouthWidth = .055, blushX = .26, blushY = -.08 },
  limbs = { sleeve = shirt, hand = fur, trousers = shorts, shoe = ears },
}
