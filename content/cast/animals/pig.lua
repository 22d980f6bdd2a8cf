-- The pig as the cast dresses it (see kit/cast.lua): a customer. Pink, with a round snout and floppy ears, a green shirt under orange dungarees.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur, shirt, denim = 0xffb3b8, 0x8fd460, 0xf28a3a

local snout = S.cylinder(.085, .06, .035):place { 0, -.065, .32, rx = 90, s = { 1.25, 1, .85 } }
local holes = S.ellipsoid(.017, .027, .04):at(.04, -.06, .385):mirror()
local ears = S.worm { { .22, .22, 0, .085 }, { .3, .31, .02, .07 }, { .37, .3, .09, .025 } }:mirror()
local head = S.union(.025, { cast.skull(1.08, 1), snout, ears }):cut(holes, .01)

local torso = cast.torso(1.1)
local bib = S.union(0, { S.box(.115, .11, 1, .03):at(0, .37, 0), S.box(.024, .3, 1):at(.09, .55, 0):mirror() })

return {
  wide = 1.1,
  body = {
    kit.clay { shape = torso, color = shirt,
               paints = { { S.half({ 0, 1, 0 }, .29), denim }, { bib:clip(S.half({ 0, 0, -1 }, 0)), denim } } },
    kit.both(function()
      return kit.ball { radii = { .02, .02, .01 }, color = "yellow", gloss = .8, segments = 8,
                        place = torso:hit({ .088, .46, 1 }, { 0, 0, -1 }) }
    end),
  },
  headShape = head,
  head = {
    kit.clay {
      shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0012,
      paints = {
        { snout:grow(.008):clip(S.half({ 0, 0, -1 }, -.325)), 0xff8c9c },
        { holes:grow(.007), 0xb8485e },
        { S.ellipsoid(.12):at(.38, .33, .08):mirror(), 0xff8c9c, soft = .05 },
      },
    },
  },
  face = { skin = fur, eyeX = .18, eyeY = .05, eyeSize = .9, mouthY = -.175, mouthWidth = .06, mouthHeight = .055,
           blushX = .27, blushY = -.085, blush = 0xff7f95, brow = 0xd06a7c },
  limbs = { sleeve = shirt, hand = fur, trousers = denim, shoe = 0xb8606e },
}
