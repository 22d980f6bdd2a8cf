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

-- tomato{size = .09, place = {...}}: a whole ripe tomato.
function food.tomato(t)
  t = t or {}
  return sized(t, .09, {
    kit.clay { shape = food.tomatoShape(), color = t.color or "tomato", gloss = .8 },
    food.calyx(),
  })
end

-- patty{size = .18}: a grilled burger patty with a darker crust at its rims.
function food.patty(t)
  t = t or {}
  local body = S.cylinder(.5, .075, .07):noise(26, .01):at(0, .075, 0)
  return sized(t, .18, kit.clay {
    shape = body,
    color = "patty",
    gloss = .35,
    error = .002,
    paints = {
      { S.half({ 0, 1, 0 }, .035), "pattyCrust", soft = .03 },
      { S.half({ 0, -1, 0 }, -.125), "pattyCrust", soft = .025 },
      -- Grill stripes across the top, crisp.
      { kit.many(0, 3, function(i) return S.box(.6, .02, .028):place { 0, .16, (i - 2) * .2, ry = 35 } end), "pattyCrust" },
    },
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

return food
