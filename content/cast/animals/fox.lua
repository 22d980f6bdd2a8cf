-- The fox as the cast dresses it (see kit/cast.lua): a customer. Orange with a white chin and pointed black-tipped ears, a blue hoodie, grey
-- trousers and a bushy white-tipped tail.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur, white, hoodie, trousers = 0xf2723a, 0xfff6ea, 0x4a9be8, 0x7a7f8c

local ear = S.capsule({ 0, 0, 0 }, { 0, .2, 0 }, .12, .02):place { .22, .22, 0, rz = -20, s = { 1, 1, .55 } }
local snout = S.ellipsoid(.12, .09, .14):at(0, -.12, .27)
local head = S.union(.04, { cast.skull(1.06, .94), ear:mirror(), snout })

return {
  wide = 1.1,
  body = {
    kit.clay { shape = cast.torso(1.1), color = hoodie, paints = { { S.half({ 0, 1, 0 }, .29), trousers } } },
    kit.clay { shape = S.worm { { 0, .24, -.18, .05 }, { .12, .22, -.34, .075 }, { .22, .34, -.42, .07 }, { .24, .48, -.4, .045 } },
               color = fur, cells = 40, paints = { { S.sphere(.08):at(.24, .48, -.4), white } } },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0012,
               paints = { { S.ellipsoid(.2, .13, .3):at(0, -.19, .22), white },
                          { S.sphere(.07):at(.29, .41, 0):mirror(), "ink" } } },
    kit.ball { radii = { .035, .026, .022 }, color = "ink", gloss = .9, place = { 0, -.09, .4 } },
  },
  face = { skin = fur, eyeX = .16, eyeY = .04, iris = 0x8a5a20, mouthY = -.19, mouthWidth = .05, blushX = .25 },
  limbs = { sleeve = hoodie, hand = fur, trousers = trousers, shoe = "ink" },
}
