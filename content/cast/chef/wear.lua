-- What the chef wears: nine hairdos a sex, the two chef's hats and five outfits. Hairdos and hats sit
-- around the head's pivot at the neck (the hat's seat for each hairdo is the game's own table, so the
-- hairdos that tip the hat have the volume on that side); outfits are skinned to the whole skeleton,
-- with bare hands in the skin's material.
local kit = require "kit"
local S, cast = kit.shape, kit.cast
local look = require "cast.chef.look"

local wear = {}

local SCALE = cast.height / 1.26
local LIFT = cast.head[2] - .66
local on = cast.onHead

local function onNeck(parts) return kit.place({ s = SCALE }, kit.place({ 0, LIFT, 0 }, parts)) end

-- ---- hairdos: a shape and a colour each ----
local function pigtails()
  return S.worm { { .34, .04, -.12, .05 }, { .44, .03, -.16, .095 }, { .48, -.08, -.18, .08 }, { .45, -.19, -.17, .022 } }:mirror()
end
local function fringe(n, lift)
  local locks = {}
  for i = 1, n do
    local a = -60 + (i - 1) * 120 / math.max(1, n - 1)
    locks[#locks + 1] = S.worm { on(a, 66, .06), on(a * .8, 40 + (lift or 0), .07), on(a * .9, 22 + (lift or 0), .02, 1.04) }
  end
  return S.union(.02, locks)
end
local function curls(n, r, out)
  return kit.many(.02, n, function(i)
    local a, e = i * 137.5, 10 + (i * 53) % 70
    local p = on(a, e, 0, out or 1.06)
    return S.sphere(r):at(p[1], p[2], p[3] - .02)
  end)
end

wear.hair = {
  girl = {
    { 0x8a4a2a, function() return S.union(.022, { cast.scalp(), fringe(3), pigtails() }) end },                -- pigtails
    { 0x2a1a18, function() return S.union(.03, { cast.scalp():grow(.02), fringe(5, -8),                            -- a round bob
        S.ellipsoid(.42, .22, .36):at(0, -.08, -.06):cut(S.ellipsoid(.36, .3, .4):at(0, -.12, .22), .03) }) end },
    { 0xd08a3a, function() return S.union(.04, { cast.scalp(), fringe(4),                                          -- swept to the right
        S.worm { on(30, 70, .09), on(70, 45, .12), { .44, -.05, .0, .11 }, { .4, -.3, -.05, .06 } } }) end },
    { 0x5a2a1a, function() return S.union(.03, { cast.scalp(), fringe(3),                                          -- long and straight
        S.ellipsoid(.4, .42, .3):at(0, -.25, -.14):cut(S.ellipsoid(.5, .5, .3):at(0, -.2, .25), .04) }) end },
    { 0xf0c060, function() return S.union(.03, { cast.scalp(), fringe(4),                                          -- buns at the sides
        S.sphere(.13):at(.36, .12, -.08):mirror() }) end },
    { 0x3a2226, function() return S.union(.03, { cast.scalp(), fringe(3),                                          -- a ponytail at the back
        S.worm { { 0, .2, -.36, .09 }, { 0, .05, -.5, .1 }, { 0, -.2, -.52, .07 }, { 0, -.35, -.45, .03 } } }) end },
    { 0x9a3a2a, function() return S.union(.03, { cast.scalp(), curls(22, .1) }) end },                             -- curls
    { 0x6a3a22, function() return S.union(.03, { cast.scalp(), fringe(3),                                          -- a side ponytail
        S.worm { { -.3, .25, -.15, .09 }, { -.47, .1, -.18, .1 }, { -.5, -.15, -.16, .07 }, { -.45, -.3, -.12, .03 } } }) end },
    { 0xe0a050, function() return S.union(.02, { cast.scalp():grow(-.005), fringe(6, 8) }) end },                 -- a pixie cut
  },
  boy = {
    { 0x3a2226, function() return S.union(.02, { cast.scalp(), fringe(4, 10) }) end },                               -- a short crop
    { 0x6a3a22, function() return S.union(.03, { cast.scalp(), fringe(6, -6) }) end },                               -- a full fringe
    { 0xd08a3a, function() return S.union(.04, { cast.scalp(), S.worm { on(-40, 60, .08), on(20, 75, .1), on(70, 55, .1) } }) end }, -- swept over
    { 0x2a1a18, function() return S.union(.04, { cast.scalp(), S.worm { on(0, 55, .1), on(0, 75, .14, 1.08), { 0, .42, .12, .09 } } }) end }, -- a quiff
    { 0x8a4a2a, function() return S.union(.02, { cast.scalp(), curls(14, .07, 1.02) }) end },                       -- tousled
    { 0x5a2a1a, function() return S.union(.04, { cast.scalp(), fringe(3), S.worm { on(-20, 70, .08), on(50, 68, .11), on(80, 40, .09) } }) end }, -- a side part
    { 0xf0c060, function() return S.union(.03, { cast.scalp(), kit.many(.02, 7, function(i)                         -- spikes
        local p, q = on(-30 + i * 20, 60, 0), on(-30 + i * 20, 60, 0, 1.35)
        return S.capsule({ p[1], p[2], p[3] }, { q[1] + .05, q[2], q[3] }, .07, .02) end) }) end },
    { 0x9a3a2a, function() return S.union(.03, { cast.scalp(), fringe(5), S.sphere(.1):at(.25, .28, -.05) }) end },  -- a cowlick
    { 0x2a2040, function() return cast.scalp():grow(-.015) end },                                                    -- close-cropped
  },
}

function wear.hairModel(sex, i)
  local row = wear.hair[sex][i]
  return kit.model { onNeck { kit.clay { shape = row[2](), color = row[1], cells = 80, gloss = .35 } }, ao = false,
                     far = cast.far }
end

-- ---- hats: white, with the rank's picture mapped from the front ----
local function toque(puffs, height)
  local ring = kit.many(.025, puffs, function(i)
    local a = math.rad(i * 360 / puffs)
    return S.ellipsoid(.145, .135 * height, .145):at(.2 * math.sin(a), .27 * height, .2 * math.cos(a))
  end)
  return S.union(.02, { S.cylinder(.25, .09, .03):at(0, .07, 0), ring, S.ellipsoid(.24, .16 * height, .24):at(0, .33 * height, 0) })
end

function wear.hatModel(sex, i)
  local shape = i == 1 and toque(7, 1) or toque(9, 1.45)
  return kit.model {
    onNeck { kit.place({ 0, .235, -.03, rx = -7 }, kit.clay {
      shape = shape, color = "white", cells = 72, material = "角色/材质/帽子",
      uv = { u = { 1.6, 0, 0, .5 }, v = { 0, 1.6, 0, 0 } },
    }) },
    ao = false, far = cast.far,
  }
end

-- The inn's cook's headband: a cloth band tied round the head over the hair, in the rank's colour with its
-- stars at the front (the hat's picture mapped across the band), knotted at the back with two short tails.
function wear.innHatModel()
  local Y = .2
  local H = .065  -- the band's half height
  local band = { u = { 1.3, 0, 0, .5 }, v = { 0, .3125 / (2 * H), 0, .0625 - .3125 / (2 * H) * (Y - H) } }
  return kit.model {
    onNeck { kit.place({ 0, 0, 0, rx = -8 }, {
      kit.clay { shape = S.ellipsoid(.405, H, .39):cut(S.ellipsoid(.352, .3, .337), .006):at(0, Y, -.03),
                 color = "white", cells = 96, material = "角色/材质/帽子", uv = band },
      kit.clay { shape = S.union(.014, { S.ellipsoid(.055, .045, .04):at(0, Y, -.42),
                                          S.worm { { .02, Y, -.43, .024 }, { .07, Y - .07, -.44, .022 }, { .09, Y - .15, -.42, .015 } },
                                          S.worm { { -.02, Y, -.43, .024 }, { -.06, Y - .08, -.45, .022 }, { -.07, Y - .16, -.43, .015 } } }),
                 color = "white", cells = 56, material = "角色/材质/帽子", uv = band },
    }) },
    ao = false, far = cast.far,
  }
end

-- ---- outfits ----
wear.outfits = {
  { coat = "white", apron = "red", scarf = "red", trousers = 0x3f6fb8 },
  { coat = 0x7fd6cf, apron = "white", scarf = "yellow", trousers = 0x35506e },
  { coat = "yellow", apron = 0xf2604c, scarf = "teal", trousers = 0x6a3a22 },
  { coat = 0x4a9be8, apron = "white", scarf = "pink", trousers = 0x2a3a5a, buttons = "yellow" },
  { coat = 0x3a2226, apron = 0xffc83a, scarf = "red", trousers = 0x3a2226, buttons = "yellow" },
}

-- The inn's cook's dress: an indigo jacket crossed by a white collar, a white apron tied with a red sash,
-- dark trousers; it has no buttons.
wear.innOutfit = { coat = 0x2f4f86, apron = 0xfaf6ea, scarf = 0xc8352c, trousers = 0x2a3040, buttons = false,
                   collar = 0xfaf6ea, neck = 0xfaf6ea }

-- An outfit by its number, or a row of the same fields (`buttons = false` sews none; `collar` paints a
-- crossed collar down the chest; `neck` colours the scarf at the neck when it differs from the sash).
function wear.outfitModel(sex, i)
  local o = type(i) == "table" and i or wear.outfits[i]
  local torso = cast.torso(sex == "boy" and 1.03 or 1)
  local apron = sex == "girl"
    and { S.half({ 0, 1, 0 }, .4), o.apron }
    or { S.half({ 0, 1, 0 }, .37), o.apron }
  local buttons = {}
  for _, y in ipairs(o.buttons == false and {} or { .45, .52 }) do
    for _, x in ipairs { .06, -.06 } do
      local at = torso:hit({ x, y, 1 }, { 0, 0, -1 })
      buttons[#buttons + 1] = kit.ball { radii = { .019, .019, .011 }, color = o.buttons or "white", gloss = .8, segments = 8, place = at }
    end
  end
  local skirt = sex == "girl" and kit.clay {
    shape = S.lathe({ { .2, .3 }, { .27, .17 }, { .29, .13 }, { 0, .13 } }, .02), color = o.apron, cells = 40,
  } or {}
  return kit.model {
    kit.place({ s = SCALE }, {
      kit.bind("body", {
        kit.clay { shape = torso, color = o.coat,
                   paints = { apron, { S.box(1, .022, 1):at(0, apron[1] and (sex == "girl" and .4 or .37), 0), o.scarf },
                              o.collar and { S.capsule({ .11, .64, .12 }, { -.02, .41, .2 }, .028, .028):mirror(), o.collar } or nil } },
        buttons, skirt,
        kit.clay { shape = S.union(.015, { S.torus(.135, .042):at(0, .625, .01), S.ellipsoid(.04):at(0, .595, .165) }),
                   color = o.neck or o.scarf, cells = 48 },
      }),
      cast.limbs { sleeve = o.coat, hand = "white", trousers = o.trousers, shoe = 0x8a4a2a, handMaterial = "角色/材质/" .. look.sexes[sex] .. "-身体" },
    }),
    skeleton = cast.skeleton(), ao = { radius = .2 * SCALE }, far = cast.far,
  }
end

return wear
