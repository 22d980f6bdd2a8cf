-- The elephant as the cast dresses it (see kit/cast.lua): a customer. Powder blue with big round ears, a short curled trunk, a little yellow hat
-- and a red waistcoat over a green shirt.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local skin, inner, shirt, vest = 0x9fb6ea, 0xf5b7c8, 0x6cc644, 0xf0483e

local ear = S.ellipsoid(.2, .24, .05):place { .36, .02, -.04, ry = 14 }
local trunk = S.worm { { 0, -.08, .26, .08 }, { 0, -.2, .33, .06 }, { 0, -.28, .38, .045 }, { 0, -.26, .44, .04 } }
local head = S.union(.05, { cast.skull(1.06, 1), trunk })

return {
  wide = 1.12,
  body = {
    kit.clay { shape = cast.torso(1.12), color = shirt, paints = { { S.box(.2, .16, 1):at(0, .47, 0):clip(S.half({ 0, 0, -1 }, 0)), vest },
                                                                   { S.half({ 0, 1, 0 }, .29), 0x3f6fb8 } } },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = skin, material = "cast/customers/头", cells = 80, error = .0012 },
    kit.clay { shape = S.union(0, { ear, ear:mirror() }), color = skin, cells = 56,
               paints = { { S.ellipsoid(.15, .18, .06):at(.37, .02, .01):mirror(), inner } } },
    kit.clay { shape = S.union(.01, { S.cylinder(.17, .06, .02):at(0, .36, -.02), S.cylinder(.26, .012, .01):at(0, .31, -.02) }):place { rz = 8 },
               color = "yellow", cells = 48, paints = { { S.box(1, .02, 1):at(0, .33, 0), "red" } } },
  },
  face = { skin = skin, eyeX = .17, eyeY = .04, mouthY = -.2, mouthWidth = .05, blushX = .27, blushY = -.07 },
  limbs = { sleeve = shirt, hand = skin, trousers = 0x3f6fb8, shoe = skin },
}
