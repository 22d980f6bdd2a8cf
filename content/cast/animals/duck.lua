-- The duck as the cast dresses it (see kit/cast.lua): a customer. Bright yellow with an orange bill and feet, a tuft on top, a pink dress with a
-- white collar and a blue bow.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local feather, bill, dress = 0xffd84a, 0xff9a2e, 0xff9aa8

local tuft = S.union(.01, { S.capsule({ 0, .3, 0 }, { .04, .44, .02 }, .04, .015), S.capsule({ 0, .3, 0 }, { -.05, .41, .03 }, .035, .012) })
local head = S.union(.04, { cast.skull(1, .98), tuft })
local beak = S.ellipsoid(.16, .05, .13):at(0, -.12, .3)

return {
  wide = 1.1,
  body = {
    kit.clay { shape = S.union(.05, { cast.torso(1.1), S.ellipsoid(.27, .1, .24):at(0, .27, 0) }), color = dress,
               paints = { { S.torus(.15, .03):at(0, .61, .01), "white" } } },
    kit.clay { shape = S.union(.01, { S.ellipsoid(.03), S.capsule({ .02, 0, 0 }, { .07, 0, 0 }, .014, .04):mirror() })
                 :place { 0, .585, .17, s = { 1, 1, .7 } }, color = "blue", cells = 32 },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = feather, material = "cast/customers/头", cells = 80, error = .0012 },
    kit.clay { shape = beak, color = bill, gloss = .5, cells = 48 },
  },
  face = { skin = feather, lashes = true, eyeX = .16, eyeY = .05, iris = 0x3a6fd8, mouthY = -.21, mouthWidth = .04,
           blushX = .25, blushY = -.06 },
  limbs = { sleeve = feather, hand = feather, trousers = dress, shoe = bill },
}
