-- The bunny as the cast dresses it (see kit/cast.lua): a customer. Lilac, with long ears lined in pink, a pink top, blue trousers and a white scarf.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur, top, trousers = 0xe6d2f5, 0xff8fb4, 0x4aa8d8

local ear = S.ellipsoid(.09, .24, .055):cut(S.ellipsoid(.05, .18, .045):at(0, .01, .05), .025)
local earA, earB = { .17, .47, -.02, rz = -14 }, { -.21, .44, 0, rz = 27, rx = 12 }
local head = S.union(.05, { cast.skull(1, .97), ear:place(earA), ear:place(earB) })
local lining = S.union(0, { S.ellipsoid(.056, .18, .06):at(0, .015, .04):place(earA),
                            S.ellipsoid(.056, .18, .06):at(0, .015, .04):place(earB) })

return {
  wide = 1.1,
  body = {
    kit.clay { shape = cast.torso(1.1), color = top, paints = { { S.half({ 0, 1, 0 }, .29), trousers } } },
    kit.clay {
      shape = S.union(.02, { S.torus(.15, .045):at(0, .62, .01),
                             S.extrude({ { -.09, 0 }, { .09, 0 }, { 0, -.09 } }, .02, .018):place { 0, .59, .18, rx = -22 } }),
      color = "white", cells = 40,
    },
    kit.ball { radius = .08, color = "white", place = { 0, .28, -.24 } },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0012,
               paints = { { lining, 0xffa3b8 }, { S.ellipsoid(.135, .1, .3):at(0, -.135, .25), "white" } } },
    kit.ball { radii = { .032, .022, .02 }, color = 0xff7595, gloss = .6, place = { 0, -.075, .325 } },
  },
  face = { skin = fur, lashes = true, mouthWidth = .052, mouthY = -.125, iris = 0x9a62c8, blush = 0xffa0b0 },
  limbs = { sleeve = top, hand = fur, trousers = trousers, shoe = fur },
}
