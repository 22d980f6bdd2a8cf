-- The bear as the cast dresses it (see kit/cast.lua): a customer. Brown fur, a cream muzzle, a yellow shirt under blue dungarees.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local fur, muzzle, denim = 0xc07a40, 0xffe2b8, 0x3f7fd0

local ear = S.sphere(.1):at(.26, .27, -.03):mirror()
local snout = S.ellipsoid(.15, .105, .1):at(0, -.11, .27)
local head = S.union(.05, { cast.skull(1.04, .98), ear, snout })

local torso = cast.torso(1.1)
local bib = S.union(0, {
  S.box(.115, .11, 1, .03):at(0, .37, 0),
  S.box(.024, .3, 1):at(.09, .55, 0):mirror(),
})

return {
  wide = 1.1,
  body = {
    kit.clay {
      shape = torso, color = "yellow",
      paints = { { S.half({ 0, 1, 0 }, .29), denim }, { bib:clip(S.half({ 0, 0, -1 }, 0)), denim } },
    },
    kit.both(function()
      local at = torso:hit({ .088, .46, 1 }, { 0, 0, -1 })
      return kit.ball { radii = { .02, .02, .01 }, color = "yellow", gloss = .8, segments = 8, place = at }
    end),
  },
  headShape = head,
  head = {
    kit.clay {
      shape = head, color = fur, material = "cast/customers/头", cells = 80, error = .0011,
      paints = {
        { S.ellipsoid(.13, .09, .2):at(0, -.11, .3), muzzle },
        { S.sphere(.065):at(.27, .28, .06):mirror(), 0xe8a070 },
      },
    },
    kit.ball { radii = { .05, .034, .03 }, color = "ink", gloss = .9, place = { 0, -.065, .365 } },
  },
  face = { skin = fur, eyeX = .165, eyeY = .03, eyeSize = .85, mouthY = -.18, mouthWidth = .055, mouthHeight = .06,
           blushX = .26, blushY = -.08 },
  limbs = { sleeve = "yellow", hand = fur, trousers = denim, shoe = fur },
}
