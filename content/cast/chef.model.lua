-- The chef: our player. Red apron over chef's whites, a tall hat, brown pigtails with yellow ties.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local skin, hair = "skin", 0x8a4a2a
local head = cast.kidHead()
local onHead = cast.onHead

-- Locks of hair over the scalp, and two pigtails.
local locks = S.union(.022, {
  cast.scalp(),
  S.worm { onHead(12, 66, .06), onHead(-12, 45, .075), onHead(-42, 27, .055), onHead(-66, 5, .022, 1.06) },
  S.worm { onHead(15, 64, .06), onHead(6, 44, .066), onHead(-10, 27, .02, 1.04) },
  S.worm { onHead(25, 64, .06), onHead(42, 40, .07), onHead(66, 8, .024, 1.06) },
  S.worm { { .34, .04, -.12, .05 }, { .44, .03, -.16, .095 }, { .48, -.08, -.18, .08 }, { .45, -.19, -.17, .022 } }:mirror(),
})

local puffs = kit.many(.025, 7, function(i)
  local a = math.rad(i * 360 / 7)
  return S.ellipsoid(.145, .135, .145):at(.2 * math.sin(a), .27, .2 * math.cos(a))
end)
local hat = S.union(.02, { S.cylinder(.25, .09, .03):at(0, .07, 0), puffs, S.ellipsoid(.24, .16, .24):at(0, .33, 0) })

local torso = cast.torso()
local buttons = {}
for _, y in ipairs { .455, .52 } do
  for _, x in ipairs { .06, -.06 } do
    local at, normal = torso:hit({ x, y, 1 }, { 0, 0, -1 })
    buttons[#buttons + 1] = kit.ball { radii = { .019, .019, .011 }, color = "yellow", gloss = .8, segments = 8, place = at }
  end
end

return cast.character {
  body = {
    kit.clay {
      shape = torso, color = "white",
      paints = {
        { S.half({ 0, 1, 0 }, .385), "red" },                  -- apron
        { S.box(1, .022, 1):at(0, .385, 0), 0xd03430 },       -- its waistband
        { S.box(.075, .04, .2, .03):at(0, .285, .2), "white" }, -- a pocket
      },
    },
    buttons,
    -- A knotted neckerchief.
    kit.clay {
      shape = S.union(.015, {
        S.torus(.135, .042):at(0, .625, .01), S.ellipsoid(.04):at(0, .595, .165),
        S.ellipsoid(.065, .03, .022):place { .06, .565, .17, rz = -35 }:mirror(),
      }),
      color = "red", cells = 48,
    },
  },
  headShape = head,
  head = {
    kit.clay { shape = head, color = skin, cells = 72, error = .0011 },
    kit.clay { shape = locks, color = hair, cells = 88, gloss = .35 },
    kit.both(function() return kit.ball { radius = .05, color = "yellow", gloss = .6, place = { .385, .05, -.06 } } end),
    kit.clay {
      shape = hat, color = "white", cells = 72, place = { 0, .235, -.03, rx = -7, rz = -5 },
      paints = { { S.box(1, .02, 1):at(0, .11, 0), "red" } },
    },
  },
  face = { skin = skin, lashes = true, eyeY = -.02 },
  limbs = { sleeve = "white", hand = skin, trousers = 0x3f6fb8, shoe = 0x8a4a2a },
}
