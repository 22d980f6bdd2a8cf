-- The cat as the cast dresses it (see kit/cast.lua): a customer. Ginger with a cream muzzle and whiskers, a striped top, blue trousers and a tail.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur, cream, trousers = 0xffab45, 0xfff3e0, 0x3f6fb8

local ear = S.capsule({ 0, 0, 0 }, { 0, .17, 0 }, .125, .03):place { .225, .2, 0, rz = -26, s = { 1, 1, .6 } }
local head = S.union(.04, { cast.skull(1.08, .95), ear:mirror() })
local stripes = kit.many(0, 3, function(i) return S.box(1, .02, 1):at(0, .27 + i * .085, 0) end)

return {
  wide = 1.1,
  body = {
    kit.clay { shape = cast.torso(1.1), color = "white", paints = { { stripes, "red" }, { S.half({ 0, 1, 0 }, .29), trousers } } },
    kit.clay { shape = S.worm { { 0, .25, -.18, .04 }, { .14, .24, -.33, .045 }, { .25, .4, -.36, .05 }, { .22, .56, -.33, .052 } },
               color = fur, cells = 40, paints = { { S.half({ 0, -1, 0 }, -.5), cream } } },
  },
  headShape = head,
  head = {
    kit.clay {
      shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0012,
      paints = {
        { S.union(.05, { S.ellipsoid(.17, .125, .3):at(0, -.17, .25), S.ellipsoid(.035, .1, .2):at(0, -.06, .3) }), cream },
        { S.capsule({ .25, .265, .09 }, { .292, .335, .045 }, .058, .025):mirror(), "pink" },
        { S.union(0, { S.capsule({ 0, .32, .1 }, { 0, .17, .275 }, .04, .014),
                       S.capsule({ .095, .3, .1 }, { .075, .2, .245 }, .036, .012):mirror() }), 0xe0742a },
      },
    },
    kit.ball { radii = { .033, .022, .02 }, color = 0xf0657e, gloss = .6, place = { 0, -.07, .325 } },
    kit.both(function()
      local w = {}
      for i = 0, 1 do
        w[#w + 1] = kit.tube { path = { { .3, -.08 - i * .04, .225 }, { .46, -.05 - i * .1, .2 } }, radius = .0055, color = 0x8a4a2a, segments = 4 }
      end
      return w
    end),
  },
  face = { skin = fur, eyeX = .165, iris = 0x4fb868, mouthWidth = .055, mouthY = -.125, blushX = .255 },
  limbs = { sleeve = "white", hand = fur, trousers = trousers, shoe = fur },
}
