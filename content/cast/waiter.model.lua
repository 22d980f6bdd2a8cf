-- The waiter: a boy in a teal waistcoat over a white shirt, with a red bow tie and curly black hair.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local skin, hair, dark = "skinDark", 0x3d2a2a, 0x39405e
local head = cast.kidHead()
local onHead = cast.onHead

-- Curls: balls all over the scalp, a fringe of them over the brow.
local curls = kit.many(.025, 26, function(i)
  local p
  if i <= 8 then p = onHead(-99 + i * 22, 50 - math.abs(i - 4.5) ^ 2 * 2.4, 0, 1.02)
  elseif i <= 18 then p = onHead(i * 36, 56, 0, 1.1)
  elseif i <= 21 then p = onHead(i * 120, 78, 0, 1.12)
  else p = onHead(180 + (i - 24) * 36, 25, 0, 1.1) end
  return S.sphere(.095):at(p[1], p[2], p[3] - .01)
end)

local torso = cast.torso()
local buttons = {}
for _, y in ipairs { .335, .385 } do
  buttons[#buttons + 1] = kit.ball { radii = { .018, .018, .01 }, color = "yellow", gloss = .8, segments = 8,
                                     place = torso:hit({ 0, y, 1 }, { 0, 0, -1 }) }
end

return cast.character {
  body = {
    kit.clay { shape = torso, color = 0x1f8f96,
               paints = { { S.extrude({ { 0, .4 }, { .12, .7 }, { -.12, .7 } }, .2, 0):at(0, 0, .2), "white" },
                          { S.half({ 0, 1, 0 }, .29), dark } } },
    buttons,
    kit.clay { shape = S.union(.01, { S.ellipsoid(.026), S.capsule({ .02, 0, 0 }, { .065, 0, 0 }, .014, .038):mirror() })
                 :place { 0, .575, .165, s = { 1, 1, .7 } }, color = "red", cells = 32 },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = skin, cells = 72, error = .0011 },
    kit.clay { shape = S.union(.025, { cast.scalp(), curls }), color = hair, cells = 80, gloss = .25, error = .0022 },
  },
  face = { skin = 0xc98a5c, brow = hair, blush = 0xe0705c, eyeY = -.025 },
  limbs = { sleeve = "white", hand = skin, trousers = dark, shoe = "ink" },
}
