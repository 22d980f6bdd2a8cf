-- The hired cleaner: a cheerful girl in yellow overalls over a white shirt, with a blue headscarf tied
-- over her brown bob.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local skin, hair = "skin", 0x6a4030
local head = cast.kidHead()
local torso = cast.torso()

return cast.character {
  body = {
    kit.clay { shape = torso, color = "white",
               paints = { { S.box(.2, .16, .3, 0):at(0, .3, 0), 0xffc94a }, { S.half({ 0, 1, 0 }, .29), 0xffc94a } } },
    kit.ball { radii = { .03, .03, .012 }, color = 0x5aa8f0, place = torso:hit({ -.07, .4, 1 }, { 0, 0, -1 }) },
    kit.ball { radii = { .03, .03, .012 }, color = 0x5aa8f0, place = torso:hit({ .07, .4, 1 }, { 0, 0, -1 }) },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = skin, cells = 72, error = .0011 },
    kit.clay { shape = S.union(.02, { cast.scalp(), S.ellipsoid(.27, .12, .26):at(0, -.02, -.02) }), color = hair, cells = 72 },
    kit.clay { shape = S.union(.02, { S.ellipsoid(.3, .16, .3):clip(S.half({ 0, -1, 0 }, -.02), .01):at(0, .1, -.01),
                                      S.sphere(.05):at(.2, .08, -.22), S.sphere(.045):at(.25, .0, -.26) }),
               color = 0x5aa8f0, cells = 64 },
  },
  face = { skin = 0xf2b894, brow = hair, blush = 0xf08080 },
  limbs = { sleeve = "white", hand = skin, trousers = 0xffc94a, shoe = 0x5a4a3a },
}
