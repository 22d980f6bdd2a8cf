-- Food. Each helper models its food about one unit across, standing on y = 0, then scales it to
-- its size in metres; `place` moves the result. Fruit is glossy; cooked food is matt.
local kit = require "kit.base"
local S = kit.shape

local food = {}

local function sized(t, default, parts)
  local s = t.size or default
  local moved = kit.place({ s = s / 1 }, parts)
  if t.place then moved = kit.place(t.place, moved) end
  return moved
end

-- The body of a tomato: five soft lobes and a dimple where the stalk sits.
function food.tomatoShape()
  return S.ellipsoid(.5, .43, .48):ripple(5, 0, .07)
    :cut(S.ellipsoid(.13, .07, .13):at(0, .45, 0), .12)
    :at(0, .42, 0)
end

-- Five pointed sepals and a curled stalk.
function food.calyx()
  local sepal = S.worm { { 0, .795, 0, .03 }, { 0, .835, .11, .04 }, { 0, .825, .2, .028 }, { 0, .83, .27, .01 } }
  local stalk = S.worm { { 0, .79, 0, .04 }, { 0, .9, 0, .03 }, { -.04, .97, 0, .036 } }
  local sepals = kit.many(.02, 5, function(i) return sepal:place { ry = i * 72 + 10 } end)
  return kit.clay { shape = S.union(.03, sepals, stalk), color = "leaf", gloss = .3, cells = 56 }
end

-- The inside of a cut tomato drawn on its cut face (facing +z, centred on `origin`): pale flesh, a
-- soft core, five red chambers and their seeds.
function food.tomatoFlesh(onto, origin, r)
  local function at(outline, color, layer, look)
    look = look or {}
    return kit.decal { onto = onto, origin = origin, outline = outline, color = color, layer = layer,
                       gloss = look.gloss or .3, emit = look.emit, edge = look.edge }
  end
  local parts = {
    at(kit.oval(0, 0, r * .93, r * .85, 28), 0xff6448, 0, { emit = .2 }),
    at(kit.oval(0, 0, r * .2, r * .2, 14), 0xffa07c, 1, { edge = 0xff6a50 }),
  }
  for i = 0, 4 do
    local a = i * 72 + 18
    local chamber = {}
    for k = 0, 17 do
      local u, v = math.cos(math.rad(k * 20)), math.sin(math.rad(k * 20))
      local q, b = r * (.53 + .25 * u), math.rad(a + v * (24 + 5 * u))
      chamber[#chamber + 1] = { q * math.cos(b), q * math.sin(b) * .91 }
    end
    parts[#parts + 1] = at(chamber, 0xd92a1e, 1, { gloss = .9 })
    for k = -1, 1 do
      local b, q = math.rad(a + k * 14), r * (.6 - math.abs(k) * .03)
      local seed = {}
      for j = 0, 7 do
        local u, v = r * .065 * math.cos(math.rad(j * 45)), r * .032 * math.sin(math.rad(j * 45))
        seed[#seed + 1] = { (q + u) * math.cos(b) - v * math.sin(b), ((q + u) * math.sin(b) + v * math.cos(b)) * .91 }
      end
      parts[#parts + 1] = at(seed, 0xffd870, 2, { emit = .3 })
    end
  end
  return parts
end

-- tomato{size = .09, cut = true, place = {...}}: a whole ripe tomato, or its back half with the cut
-- face towards +z (a closed mesh: the face is part of the shape, the flesh is drawn on it).
function food.tomato(t)
  t = t or {}
  if not t.cut then
    return sized(t, .09, {
      kit.clay { shape = food.tomatoShape(), color = t.color or "tomato", gloss = .8 },
      food.calyx(),
    })
  end
  local half = food.tomatoShape():clip(S.half({ 0, 0, 1 }, .17), .015)
  return sized(t, .09, {
    kit.clay { shape = half, color = t.color or "tomato", gloss = .8, cells = 96, error = .0007 },
    food.tomatoFlesh(half, { 0, .42, 0 }, .445),
    kit.place({ 0, 0, -.08, s = { .9, 1, .75 } }, food.calyx()),
  })
end

-- patty{size = .18}: a grilled burger patty, seared darker at its rim, with grill marks on top.
function food.patty(t)
  t = t or {}
  local body = S.cylinder(.5, .075, .07):noise(26, .007):at(0, .075, 0)
  local rim = S.cylinder(2, 1):cut(S.cylinder(.43, 1), 0)
  local marks = kit.many(0, 3, function(i) return S.box(.6, .03, .026):place { 0, .15, (i - 2) * .2, ry = 35 } end)
  return sized(t, .18, kit.clay {
    shape = body, color = "patty", gloss = .35, error = .002,
    paints = { { rim, "pattyCrust", soft = .05 }, { marks, "grillMark" } },
  })
end

-- plate{size = .28, rim = colour}: a shallow plate with a coloured band.
function food.plate(t)
  t = t or {}
  return sized(t, .28, kit.lathe {
    profile = {
      { .23, 0 }, { .32, 0 }, { .5, .055, .012 }, { .492, .076, .012 },
      { .462, .066, color = t.rim or 0x5cc4e0 }, { .436, .058, color = "white" },
      { .34, .03, .022 }, { .19, .03 }, { 0, .03 },
    },
    color = "white", segments = 40, gloss = .5,
  })
end

-- burger{size = .16}: a sesame bun, a patty with melting cheese, lettuce and tomato.
function food.burger(t)
  t = t or {}
  local bun = 0xf2a54a
  local seeds = kit.many(0, 9, function(i)
    local a, r = math.rad(i * 137.5), .08 + .28 * math.sqrt(i / 9)
    return S.ellipsoid(.04, .03, .022):place { r * math.cos(a), .4 + .3 * math.sqrt(1 - (r / .5) ^ 2), r * math.sin(a), ry = i * 50 }
  end)
  return sized(t, .19, {
    kit.clay { shape = S.cylinder(.48, .08, .07):at(0, .08, 0), color = bun, gloss = .3, cells = 40 },
    kit.clay { shape = S.cylinder(.52, .075, .07):noise(26, .008):at(0, .235, 0), color = "patty", gloss = .35, cells = 48 },
    kit.clay { shape = S.box(.42, .014, .42, .01):place { 0, .32, 0, ry = 45, rx = 4 }, color = "yellow", gloss = .5, cells = 48 },
    kit.clay { shape = S.cylinder(.57, .02, .018):ripple(9, .05, .04):at(0, .345, 0), color = "leaf", gloss = .4, cells = 56 },
    kit.clay { shape = S.cylinder(.5, .03, .02):at(0, .375, 0), color = "tomato", gloss = .6, cells = 40 },
    kit.clay { shape = S.ellipsoid(.5, .3, .5):clip(S.half({ 0, -1, 0 }, 0), .03):at(0, .4, 0), color = bun, gloss = .35,
               cells = 56, paints = { { seeds, "white" } } },
  })
end

-- drink{size = .1}: a glass of orange juice with a striped straw and a lemon slice on the rim.
function food.drink(t)
  t = t or {}
  return sized(t, .1, {
    kit.lathe { profile = { { 0, 0 }, { .38, 0, .06 }, { .46, 1.05, .02 }, { .5, 1.12, .02, color = "white" }, { .44, 1.12 }, { 0, 1.12 } },
                color = 0xffa83a, segments = 28, gloss = .8 },
    kit.tube { path = { { .1, .9, 0 }, { .18, 1.55, .05 }, { .32, 1.72, .05 } }, radius = .045, color = "red", gloss = .5 },
    kit.disc { radius = .32, height = .06, round = .025, color = "yellow", gloss = .6, segments = 20,
               place = { .42, 1.02, 0, rz = 70 } },
  })
end

return food
