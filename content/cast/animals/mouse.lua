-- The mouse as the cast dresses it (see kit/cast.lua): a customer. Soft grey with big round pink-lined ears, a pink nose, a yellow top with
-- white dots and a teal skirt.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur, top, skirt = 0xb9b4c4, "yellow", "teal"

local ear = S.ellipsoid(.16, .16, .04):place { .25, .3, -.04, rz = -20 }
local head = S.union(.04, { cast.skull(1.02, .96), ear, ear:mirror() })
local dots = kit.many(0, 6, function(i) return S.sphere(.028):at(-.12 + (i % 3) * .12, .38 + (i // 3) * .1, .2) end)

return {
  wide = 1.1,
  body = {
    kit.clay { shape = S.union(.05, { cast.torso(1.1), S.cylinder(.25, .06, .04):at(0, .27, 0) }), color = top,
               paints = { { dots, "white" }, { S.half({ 0, 1, 0 }, .32), skirt } } },
    kit.clay { shape = S.worm { { 0, .24, -.18, .018 }, { .1, .2, -.32, .016 }, { .2, .28, -.38, .014 }, { .22, .4, -.34, .012 } },
               color = 0xf5a0b4, cells = 32 },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0012,
               paints = { { S.ellipsoid(.12, .12, .06):at(.26, .31, 0):mirror(), 0xf5b7c8 },
                          { S.ellipsoid(.15, .1, .25):at(0, -.13, .25), 0xeeeaf2 } } },
    kit.ball { radii = { .034, .026, .022 }, color = 0xf0657e, gloss = .6, place = { 0, -.06, .33 } },
  },
  face = { skin = fur, lashes = true, eyeX = .16, iris = 0x6a4aa8, mouthY = -.13, mouthWidth = .05, blushX = .25 },
  limbs = { sleeve = top, hand = fur, trousers = skirt, shoe = 0xf5a0b4 },
}
