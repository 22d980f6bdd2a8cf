-- The waiter, in parts: the head (curly hair, face) on its own, and six costumes, one a star level, each
-- a whole skinned body below the head. A new star level dresses him up a little more: a teal waistcoat,
-- then blue, red with a sash, purple with gold buttons, a black tailcoat, and white and gold with a star.
local kit = require "kit"
local S, cast = kit.shape, kit.cast

local look = {}
local SCALE = cast.height / 1.26
local skin, hair, dark = "skinDark", 0x3d2a2a, 0x39405e

-- A waiter's part on the cast's skeleton, at the room's quality (the inn's waiter is made of it too).
local function model(parts)
  return kit.model { kit.place({ s = SCALE }, parts), skeleton = cast.skeleton(), ao = { radius = .2 * SCALE },
                     quality = cast.roomQuality, far = cast.far }
end
look.model = model

function look.head()
  local head = cast.kidHead()
  local onHead = cast.onHead
  local curls = kit.many(.025, 26, function(i)
    local p
    if i <= 8 then p = onHead(-99 + i * 22, 50 - math.abs(i - 4.5) ^ 2 * 2.4, 0, 1.02)
    elseif i <= 18 then p = onHead(i * 36, 56, 0, 1.1)
    elseif i <= 21 then p = onHead(i * 120, 78, 0, 1.12)
    else p = onHead(180 + (i - 24) * 36, 25, 0, 1.1) end
    return S.sphere(.095):at(p[1], p[2], p[3] - .01)
  end)
  return model {
    kit.bind("head", kit.place(cast.head, {
      kit.clay { shape = head, color = skin, cells = 72, error = .0011 },
      kit.clay { shape = S.union(.025, { cast.scalp(), curls }), color = hair, cells = 80, gloss = .25, error = .0022 },
      cast.face(head, { skin = 0xc98a5c, brow = hair, blush = 0xe0705c, eyeY = -.025 }),
    })),
  }
end

-- Per level: waistcoat, trousers, tie, buttons, and extras (a sash, tails, a star badge).
look.costumes = {
  { vest = 0x1f8f96, trousers = dark, tie = "red", buttons = "yellow" },
  { vest = 0x4a9be8, trousers = dark, tie = "yellow", buttons = "white" },
  { vest = 0xf0483e, trousers = dark, tie = "yellow", buttons = "yellow", sash = "yellow" },
  { vest = 0x8a5ad0, trousers = 0x2a2440, tie = "yellow", buttons = 0xffd84a, sash = 0xffd84a },
  { vest = 0x2a2a36, trousers = 0x2a2a36, tie = "red", buttons = 0xffd84a, tails = true },
  { vest = "white", trousers = 0xe8d8b0, tie = "red", buttons = 0xffd84a, tails = true, star = true, trim = 0xffc83a },
}

-- The gold star pinned on the chest of a costume that earns one, on `torso`'s front.
function look.star(torso)
  local pts = {}
  for i = 0, 9 do
    local r, a = i % 2 == 0 and .035 or .015, math.rad(90 + i * 36)
    pts[#pts + 1] = { math.cos(a) * r, math.sin(a) * r }
  end
  return kit.clay { shape = S.extrude(pts, .006, .003):place(torso:hit({ -.1, .47, 1 }, { 0, 0, -1 })),
                    color = 0xffc83a, gloss = .8, cells = 32 }
end

function look.costume(level)
  local c = look.costumes[level + 1]
  local torso = cast.torso()
  local buttons = {}
  for _, y in ipairs { .335, .385 } do
    buttons[#buttons + 1] = kit.ball { radii = { .018, .018, .01 }, color = c.buttons, gloss = .8, segments = 8,
                                       place = torso:hit({ 0, y, 1 }, { 0, 0, -1 }) }
  end
  local paints = { { S.extrude({ { 0, .4 }, { .12, .7 }, { -.12, .7 } }, .2, 0):at(0, 0, .2), "white" },
                   { S.half({ 0, 1, 0 }, .29), c.trousers } }
  if c.sash then paints[#paints + 1] = { S.box(.03, .3, 1):place { 0, .42, 0, rz = 35 }, c.sash } end
  if c.trim then paints[#paints + 1] = { S.box(1, .015, 1):at(0, .3, 0), c.trim } end
  local extras = {}
  if c.tails then
    extras[#extras + 1] = kit.clay { shape = S.box(.06, .12, .015, .012):place { .07, .22, -.2, rx = 12 }:mirror(),
                                     color = c.vest == "white" and c.trim or c.vest, cells = 32 }
  end
  if c.star then extras[#extras + 1] = look.star(torso) end
  return model {
    kit.bind("body", {
      kit.clay { shape = torso, color = c.vest, paints = paints },
      buttons, extras,
      kit.clay { shape = S.union(.01, { S.ellipsoid(.026), S.capsule({ .02, 0, 0 }, { .065, 0, 0 }, .014, .038):mirror() })
                   :place { 0, .575, .165, s = { 1, 1, .7 } }, color = c.tie, cells = 32 },
    }),
    cast.limbs { sleeve = "white", hand = skin, trousers = c.trousers, shoe = "ink" },
  }
end

-- The order book: a small notepad with a red cover and a pencil; the tray: a round silver tray.
function look.book()
  return kit.model {
    kit.clay { shape = S.box(.055, .075, .01, .006), color = "red", cells = 32, paints = { { S.box(.05, .07, .004):at(0, 0, .009), "white" } } },
    quality = .6,
  }
end
function look.tray()
  return kit.model {
    kit.lathe { profile = { { 0, 0 }, { .2, 0, .01 }, { .21, .018, .005 }, { .195, .016 }, { 0, .006 } }, color = 0xd8dde6, gloss = .8, segments = 40 },
    quality = .6,
  }
end

return look
