-- The frog as the cast dresses it (see kit/cast.lua): a customer. A wide green head with eyes on top, a pale chin, a striped shirt, orange
-- shorts and a yellow scarf.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur = 0x7ed04e
local head = S.union(.06, { S.ellipsoid(.42, .27, .33):at(0, -.06, 0), S.ellipsoid(.135, .14, .125):at(.19, .18, .1):mirror() })
local stripes = kit.many(0, 3, function(i) return S.box(1, .02, 1):at(0, .27 + i * .085, 0) end)

return {
  wide = 1.1,
  body = {
    kit.clay { shape = cast.torso(1.1), color = "white", paints = { { stripes, "blue" }, { S.half({ 0, 1, 0 }, .29), 0xff8a3c } } },
    kit.clay {
      shape = S.union(.02, { S.torus(.15, .045):at(0, .62, .01),
                             S.extrude({ { -.09, 0 }, { .09, 0 }, { 0, -.09 } }, .02, .018):place { 0, .59, .18, rx = -22 } }),
      color = "yellow", cells = 40,
    },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0012, paints = { { S.ellipsoid(.4, .17, .4):at(0, -.27, .1), 0xeaf7b0 } } },
  },
  face = { skin = fur, eyeX = .19, eyeY = .185, eyeSize = 1.08, mouthY = -.045, mouthWidth = .13, mouthHeight = .1,
           blushX = .275, blushY = -.03, iris = 0xe0a030, blush = 0xffa080 },
  limbs = { sleeve = "white", hand = fur, trousers = 0xff8a3c, shoe = fur },
}
