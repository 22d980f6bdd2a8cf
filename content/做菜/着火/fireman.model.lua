-- A fireman: a grown-up in a yellow coat with silver stripes and a red helmet with a badge, dark
-- trousers and black boots.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local skin, coat, stripe, dark = "skin", 0xffc83a, 0xe4e8ee, 0x39405e
local head = cast.kidHead()
local torso = cast.torso(1.08)

local helmet = S.union(.03, {
  S.ellipsoid(.37, .25, .38):at(0, .17, -.01),
  S.ellipsoid(.44, .04, .5):at(0, .05, -.04),
})

return cast.character {
  body = {
    kit.clay { shape = torso, color = coat,
               paints = { { S.box(.5, .022, .5):at(0, .3, 0), stripe }, { S.box(.5, .022, .5):at(0, .45, 0), stripe },
                          { S.half({ 0, 1, 0 }, .27), dark } } },
    kit.box { size = { .05, .24, .02 }, round = .01, color = 0x3a3438, place = { 0, .42, .205 } },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = skin, cells = 72, error = .0011 },
    kit.clay { shape = helmet, color = "red", cells = 72, gloss = .6, error = .0018 },
    kit.disc { radius = .06, height = .015, round = .004, color = "yellow", place = { 0, .22, .35, rx = 65 } },
  },
  face = { skin = 0xffd2ae, eyeY = -.05 },
  limbs = { sleeve = coat, hand = 0x3a3438, trousers = dark, shoe = "ink" },
}
