-- The dishes of both restaurants as they come out of the kitchen, each on its plate or in its bowl, in
-- metres, standing on y = 0. dishes.model(name, burnt) gives a dish's parts; a burnt dish keeps its
-- shape but every food colour is charred towards a sooty brown (the plate and bowl stay clean).
local kit = require "kit"
local S = kit.shape

local dishes = {}

local SOOT = 0x3a2418

local function mix(a, b, t)
  local function ch(v, s) return (v >> s) & 255 end
  local out = 0
  for _, s in ipairs { 16, 8, 0 } do
    out = out | (math.floor(ch(a, s) + (ch(b, s) - ch(a, s)) * t + .5) << s)
  end
  return out
end

-- The food colour of `c`, darkened when the dish is burnt (its material chars it the rest of the way).
local function food(c, burnt) return burnt and mix(kit.color(c), SOOT, .3) or kit.color(c) end

-- While a burnt dish is made, its food's parts take the charred material: blackened in blotches from
-- their thin parts and edges. The plate, the bowl and the baking dish are made by the kit's own parts.
local BURNT = "成品菜/焦食"
local charring = false
local function charred(make)
  return function(t)
    if charring and not t.material then t.material = BURNT end
    return make(t)
  end
end
local clay, box, lathe, tube, ball, disc =
  charred(kit.clay), charred(kit.box), charred(kit.lathe), charred(kit.tube), charred(kit.ball), charred(kit.disc)

local FRY = 0xf6b23a       -- golden fried crumb
local FRY_DARK = 0xd98a24
local PASTA = 0xf6d27a
local SAUCE = 0xd8402a
local CHEESE = 0xffd24a

local function plate() return kit.food.plate {} end

local function bowl(color)
  return kit.lathe {
    profile = { { .045, 0 }, { .05, .006 }, { .1, .03, .03 }, { .115, .075, color = "white" }, { .117, .085, .003 },
                { .107, .085, .003 }, { .098, .04, .02 }, { 0, .02 } },
    color = color or "teal", segments = 40, gloss = .6,
  }
end

-- Chips: golden sticks in a little heap at `p`.
local function chips(p, burnt)
  local parts = {}
  for i = 0, 10 do
    local a = i * 67
    parts[#parts + 1] = box { size = { .014, .014, .075 }, round = .005, color = food(i % 3 == 0 and FRY_DARK or FRY, burnt),
                                  gloss = .35, place = { (i % 4 - 1.5) * .016, .01 + (i // 4) * .013, (i % 3 - 1) * .012,
                                                         ry = a, rx = (i % 2) * 12 } }
  end
  return kit.place(p, parts)
end

-- A soup's lumpy surface inside a bowl.
local function soup(color, burnt, y)
  return clay { shape = S.cylinder(.096, .006, .004):noise(30, .002):at(0, y or .066, 0), color = food(color, burnt),
                    gloss = .75, cells = 64 }
end

local function carrotCoin(p, burnt)
  return kit.place(p, lathe { profile = { { 0, 0 }, { .013, 0, .002 }, { .013, .006, .002 }, { 0, .006 } },
                                  color = food(0xff8a2a, burnt), segments = 18, gloss = .4 })
end

local function strawberry(p, burnt)
  return kit.place(p, {
    clay { shape = S.ellipsoid(.017, .02, .017):at(0, .02, 0), color = food(0xf03a3a, burnt), gloss = .7, cells = 28,
               paints = { { S.union(0, S.sphere(.003):at(.012, .025, .01), S.sphere(.003):at(-.01, .018, .013),
                                      S.sphere(.003):at(.002, .03, -.014)), food(0xfff0a0, burnt) } } },
    clay { shape = S.cylinder(.012, .002, .002):ripple(5, 0, .4):at(0, .038, 0), color = food("leaf", burnt), cells = 20 },
  })
end

local function drumstick(p, burnt)
  return kit.place(p, {
    clay { shape = S.capsule({ -.03, .018, 0 }, { .02, .016, 0 }, .024, .014):noise(30, .0015),
               color = food(0xd9822e, burnt), gloss = .55, cells = 40 },
    tube { path = { { .02, .016, 0 }, { .05, .014, 0 } }, radius = .006, color = food(0xfff4e0, burnt) },
    ball { radius = .008, color = food(0xfff4e0, burnt), place = { .052, .014, 0 } },
  })
end

local function mash(p, burnt, r)
  r = r or .045
  return kit.place(p, clay { shape = S.ellipsoid(r, r * .6, r):ripple(6, .1, .06):noise(20, .002):at(0, r * .35, 0),
                                 color = food(0xfff0c8, burnt), gloss = .3, cells = 40 })
end

local recipes = {}

recipes["汉堡薯条"] = function(b)
  local burger = kit.food.burger { size = .15 }
  if b then
    -- The same stack, every layer gone dark.
    burger = {
      clay { shape = S.cylinder(.072, .012, .01):at(0, .012, 0), color = food(0xf2a54a, true), cells = 40 },
      clay { shape = S.cylinder(.078, .011, .01):noise(26, .0015):at(0, .035, 0), color = food("patty", true), cells = 40 },
      clay { shape = S.ellipsoid(.075, .045, .075):clip(S.half({ 0, -1, 0 }, 0), .005):at(0, .06, 0),
                 color = food(0xf2a54a, true), cells = 48 },
    }
  end
  return { plate(), kit.place({ -.035, .009, 0 }, burger), chips({ .07, .01, .02, ry = 20 }, b) }
end

recipes["披萨薯条"] = function(b)
  local pepperoni = {}
  for i = 0, 5 do
    local a = math.rad(i * 60 + 15)
    pepperoni[#pepperoni + 1] = lathe { profile = { { 0, 0 }, { .012, 0, .002 }, { .012, .003 }, { 0, .003 } },
                                            color = food(0xc0282a, b), segments = 16,
                                            place = { -.03 + .04 * math.cos(a), .021, .04 * math.sin(a) } }
  end
  return { plate(),
           lathe { profile = { { 0, .009 }, { .07, .009, .004 }, { .075, .016, .005 }, { .07, .021, .003 }, { 0, .019 } },
                       color = food(0xf0b860, b), segments = 40, gloss = .3, place = { -.03, 0, 0 } },
           clay { shape = S.cylinder(.062, .002, .002):noise(25, .002):at(-.03, .02, 0), color = food(CHEESE, b), gloss = .5,
                      cells = 56, paints = { { S.cylinder(.02, .01, 0):at(-.05, .02, .02), food(SAUCE, b), soft = .01 } } },
           pepperoni, chips({ .075, .01, .01 }, b) }
end

recipes["千层肉卷"] = function(b)
  local parts = { plate() }
  for i = -1, 1 do
    local x = i * .05
    parts[#parts + 1] = clay {
      shape = S.cylinder(.032, .011, .008):place { x, .042, 0, rz = 90, ry = 0 },
      color = food(0xf2b25a, b), gloss = .35, cells = 40,
      paints = { { S.cylinder(.02, .02, .0):place { x, .042, 0, rz = 90 }, food(0xb0503a, b) },
                 { S.cylinder(.008, .03, 0):place { x, .042, 0, rz = 90 }, food(0x8a3426, b) } },
    }
  end
  parts[#parts + 1] = clay { shape = S.cylinder(.03, .003, .002):ripple(7, .1, .2):at(.0, .012, .06), color = food("leaf", b), cells = 32 }
  return parts
end

recipes["三明治"] = function(b)
  local parts = { plate() }
  for k, dx in ipairs { -.04, .04 } do
    local function layer(y, h, color, grow)
      return clay { shape = S.extrude({ { -.05 - grow, -.04 - grow }, { .05 + grow, -.04 - grow }, { 0, .05 + grow } }, h, h * .6)
                          :place { dx, y, 0, rx = 90, ry = k == 1 and 20 or -160 },
                        color = color, gloss = .3, cells = 48 }
    end
    parts[#parts + 1] = layer(.016, .006, food(0xf6dca0, b), 0)
    parts[#parts + 1] = layer(.024, .002, food("leaf", b), .006)
    parts[#parts + 1] = layer(.028, .002, food("tomato", b), .002)
    parts[#parts + 1] = layer(.032, .002, food(0xffe070, b), .003)
    parts[#parts + 1] = layer(.04, .006, food(0xf6dca0, b), 0)
  end
  return parts
end

recipes["炸香蕉配土豆泥"] = function(b)
  local parts = { plate(), mash({ -.045, .009, 0 }, b) }
  for i = 0, 2 do
    parts[#parts + 1] = clay { shape = S.capsule({ 0, 0, -.03 }, { 0, .004, .03 }, .014, .012):noise(40, .002)
                                     :place { .04 + i * .025, .022, (i - 1) * .01, ry = 20 + i * 10 },
                                   color = food(FRY, b), gloss = .4, cells = 32 }
  end
  return parts
end

recipes["甜甜圈"] = function(b)
  local parts = { plate() }
  for i, p in ipairs { { -.045, .016, .02 }, { .045, .016, .02 }, { 0, .03, -.03 } } do
    parts[#parts + 1] = clay { shape = S.torus(.026, .014):at(p[1], p[2], p[3]), color = food(0xe8a452, b), gloss = .35,
                                   cells = 48 }
    -- The glaze over its top half, chocolate or pink, with crushed almonds on it.
    local sprinkles = S.union(0, S.ellipsoid(.004, .004, .004):at(p[1] + .024, p[2] + .012, p[3]),
                              S.ellipsoid(.004, .004, .004):at(p[1] - .016, p[2] + .012, p[3] + .019),
                              S.ellipsoid(.004, .004, .004):at(p[1] - .012, p[2] + .012, p[3] - .022),
                              S.ellipsoid(.004, .004, .004):at(p[1] + .01, p[2] + .012, p[3] + .024))
    parts[#parts + 1] = clay { shape = S.torus(.026, .0152):clip(S.half({ 0, -1, 0 }, -.001), .003):at(p[1], p[2], p[3]),
                                   color = food(i == 2 and 0xff8fb0 or 0x6a3418, b), gloss = .8, cells = 48,
                                   paints = { { sprinkles, food(0xf4e0b0, b) } } }
  end
  return parts
end

recipes["虾仁意面"] = function(b)
  local parts = { plate() }
  for k = 0, 13 do
    local path, r = {}, .03 + .009 * (k % 6)
    for i = 0, 14 do
      local a = math.rad(k * 26 + i * 28)
      path[#path + 1] = { r * math.cos(a), .014 + .004 * math.sin(i * 1.3 + k) + (k % 7) * .002, r * math.sin(a) }
    end
    parts[#parts + 1] = tube { path = path, radius = .0036, color = food(PASTA, b), gloss = .5 }
  end
  for i = 0, 3 do
    local a = math.rad(i * 90 + 30)
    parts[#parts + 1] = clay { shape = S.torus(.011, .0055):clip(S.half({ 0, 0, -1 }, 0), .002)
                                     :place { .045 * math.cos(a), .036, .045 * math.sin(a), ry = i * 90, rx = 80 },
                                   color = food(0xff8a6a, b), gloss = .6, cells = 28,
                                   paints = { { S.half({ 0, -1, 0 }, -.028), food(0xfff0e6, b), soft = .006 } } }
  end
  parts[#parts + 1] = clay { shape = S.ellipsoid(.006, .003, .006):at(0, .04, 0), color = food("leaf", b), cells = 16 }
  return parts
end

recipes["烤鸡"] = function(b)
  local parts = { plate(),
    clay { shape = S.union(.02, S.ellipsoid(.06, .04, .045):at(0, .04, 0),
                                S.capsule({ .04, .03, .03 }, { .075, .035, .045 }, .016, .012),
                                S.capsule({ .04, .03, -.03 }, { .075, .035, -.045 }, .016, .012)),
               color = food(0xe08a30, b), gloss = .6, cells = 64,
               paints = { { S.ellipsoid(.03, .01, .02):at(-.01, .078, 0), food(0xf0a848, b), soft = .02 } } },
  }
  for _, q in ipairs { { .082, .036, .048 }, { .082, .036, -.048 } } do
    parts[#parts + 1] = ball { radius = .007, color = food(0xfff4e0, b), place = q }
  end
  for i = 0, 4 do parts[#parts + 1] = carrotCoin({ -.075 + i * .02, .009, .075 - (i % 2) * .015 }, b) end
  return parts
end

recipes["炸鱼薯条"] = function(b)
  local parts = { plate(), chips({ .06, .01, .03 }, b) }
  for i = 0, 1 do
    parts[#parts + 1] = clay { shape = S.ellipsoid(.05, .013, .022):noise(35, .002):place { -.035, .02 + i * .014, -.01 + i * .02, ry = 15 - i * 30 },
                                   color = food(i == 0 and FRY_DARK or FRY, b), gloss = .4, cells = 40 }
  end
  parts[#parts + 1] = disc { radius = .016, height = .004, round = .002, color = food("yellow", b), segments = 18,
                                 place = { .0, .03, .07, rx = 60 } }
  return parts
end

recipes["草莓松饼"] = function(b)
  local parts = { plate() }
  for i = 0, 2 do
    parts[#parts + 1] = lathe { profile = { { 0, 0 }, { .06, 0, .006 }, { .062, .007, .006 }, { 0, .014 } },
                                    color = food(i == 2 and 0xf2b25a or 0xe89a42, b), segments = 36, gloss = .3,
                                    place = { 0, .009 + i * .013, 0 } }
  end
  parts[#parts + 1] = clay { shape = S.cylinder(.03, .003, .003):ripple(5, .2, .3):at(0, .05, 0), color = food(0xfff4d8, b), cells = 28 }
  for _, p in ipairs { { .015, .05, .01 }, { -.02, .05, -.005 }, { .07, .009, .05 }, { .08, .009, -.03 } } do
    parts[#parts + 1] = strawberry(p, b)
  end
  return parts
end

recipes["培根土豆浓汤"] = function(b)
  local parts = { bowl("yellow"), soup(0xf6e0a8, b) }
  for i = 0, 4 do
    local a = math.rad(i * 72)
    parts[#parts + 1] = box { size = { .016, .012, .016 }, round = .004, color = food(0xfff0c0, b),
                                  place = { .05 * math.cos(a), .072, .05 * math.sin(a), ry = i * 30 } }
    parts[#parts + 1] = box { size = { .024, .005, .01 }, round = .002, color = food(0xc84a3a, b),
                                  place = { .025 * math.cos(a + .6), .074, .025 * math.sin(a + .6), ry = i * 50 } }
  end
  parts[#parts + 1] = clay { shape = S.ellipsoid(.006, .002, .006):at(0, .075, 0), color = food("leaf", b), cells = 16 }
  return parts
end

recipes["土豆饼配鸡腿"] = function(b)
  return { plate(),
           clay { shape = S.cylinder(.05, .009, .007):noise(30, .0015):at(-.035, .018, 0), color = food(0xf6c850, b), gloss = .4,
                      cells = 48, paints = { { S.union(0, S.sphere(.007):at(-.05, .027, .01), S.sphere(.007):at(-.02, .027, -.02),
                                                        S.sphere(.007):at(-.03, .027, .025)), food(0xfff0c0, b) } } },
           drumstick({ .055, .009, .0, ry = -30 }, b) }
end

recipes["肉酱焗意面"] = function(b)
  return { plate(),
           kit.box { size = { .15, .035, .1 }, round = .012, color = 0xf2604c, gloss = .6, place = { 0, .026, 0 } },
           clay { shape = S.box(.066, .004, .042, .004):noise(30, .003):at(0, .045, 0), color = food(0xf2b040, b), gloss = .5,
                      cells = 64, paints = { { S.union(0, S.sphere(.012):at(.03, .048, .01), S.sphere(.01):at(-.035, .048, -.015)),
                                               food(0xb8562a, b), soft = .01 } } } }
end

recipes["红酒炖牛肉"] = function(b)
  local parts = { bowl("blue"), soup(0x8a2a22, b, .06) }
  for i = 0, 5 do
    local a = math.rad(i * 60)
    parts[#parts + 1] = clay { shape = S.box(.012, .009, .011, .005):noise(50, .0015)
                                     :place { .05 * math.cos(a), .066, .05 * math.sin(a), ry = i * 40 },
                                   color = food(0x6a2a1a, b), gloss = .4, cells = 24 }
  end
  parts[#parts + 1] = carrotCoin({ .0, .066, .02 }, b)
  parts[#parts + 1] = carrotCoin({ -.02, .066, -.015 }, b)
  parts[#parts + 1] = mash({ .0, .062, -.0 }, b, .028)
  return parts
end

-- The inn's dishes.
local RICE = 0xfbf8ee
local GLAZE = 0x8a3a16
local SHALLOT = 0x6cb84a

-- Rice heaped in the middle of the plate (or a bowl), a little lumpy.
local function rice(p, burnt, r)
  r = r or .07
  return kit.place(p, clay { shape = S.ellipsoid(r, r * .45, r * .9):noise(120, .0015):clip(S.half({ 0, -1, 0 }, 0), .003),
                             color = food(RICE, burnt), gloss = .35, cells = 64 })
end

-- A few rings of spring onion scattered about `p`.
local function shallots(p, burnt, n)
  local parts = {}
  for i = 0, (n or 5) - 1 do
    local a = math.rad(i * 71)
    parts[#parts + 1] = lathe { profile = { { .003, 0 }, { .006, 0 }, { .006, .004 }, { .003, .004 } }, color = food(SHALLOT, burnt),
                                segments = 12, place = { .02 * math.cos(a), 0, .02 * math.sin(a) } }
  end
  return kit.place(p, parts)
end

-- Shredded cabbage in a loose heap.
local function cabbage(p, burnt)
  local parts = {}
  for i = 0, 9 do
    parts[#parts + 1] = tube { path = { { -.025, .004 + (i % 3) * .004, (i - 4.5) * .005 }, { .025, .006 + (i % 2) * .004, (i - 4.5) * .004 } },
                               radius = .0025, color = food(i % 2 == 0 and 0xc8e890 or 0xe4f4c0, burnt) }
  end
  return kit.place(p, parts)
end

local function skewer(p, pieces, burnt)
  local parts = { tube { path = { { -.075, .012, 0 }, { .07, .012, 0 } }, radius = .002, color = 0xe2c48e } }
  for i, piece in ipairs(pieces) do
    local x = (i - (#pieces + 1) / 2) * .028
    if piece == "ball" then
      parts[#parts + 1] = ball { radius = .013, color = food(0xa8602a, burnt), gloss = .7, place = { x, .013, 0 } }
    elseif piece == "onion" then
      parts[#parts + 1] = clay { shape = S.cylinder(.008, .008, .002):place { x, .012, 0, rx = 90 }, color = food(0x6aa84a, burnt), cells = 24 }
    else
      parts[#parts + 1] = box { size = { .022, .02, .022 }, round = .006, color = food(0xd48a3a, burnt), gloss = .6, place = { x, .012, 0 } }
    end
  end
  return kit.place(p, parts)
end

recipes["照烧鸡腿饭"] = function(b)
  local parts = { plate(), rice({ 0, .012, 0 }, b) }
  for i = 0, 3 do
    parts[#parts + 1] = box { size = { .028, .012, .03 }, round = .006, color = food(GLAZE, b), gloss = .8,
                              place = { (i - 1.5) * .026, .038 + (i % 2) * .004, .004, ry = i * 9 - 12, rz = (i - 1.5) * 6 } }
  end
  parts[#parts + 1] = shallots({ 0, .052, .0 }, b)
  return parts
end

recipes["烤鸡肉串配丸子"] = function(b)
  return { plate(),
    skewer({ 0, .012, -.035 }, { "chicken", "onion", "chicken", "onion" }, b),
    skewer({ 0, .012, 0 }, { "chicken", "onion", "chicken", "onion" }, b),
    skewer({ 0, .012, .038 }, { "ball", "ball", "ball" }, b) }
end

recipes["日式麻薯红豆汤"] = function(b)
  local parts = { bowl("white"), soup(0x6e2422, b, .062) }
  parts[#parts + 1] = box { size = { .034, .014, .03 }, round = .007, color = food(0xf4dca0, b), gloss = .4, place = { -.02, .07, 0, ry = 15 } }
  parts[#parts + 1] = box { size = { .032, .014, .03 }, round = .007, color = food(0xf6e0aa, b), gloss = .4, place = { .025, .07, .01, ry = -20 } }
  for i = 0, 5 do
    parts[#parts + 1] = ball { radius = .004, color = food(0x7a1e22, b), place = { .05 * math.cos(i), .068, .05 * math.sin(i) } }
  end
  return parts
end

recipes["关东煮"] = function(b)
  return { bowl("white"), soup(0xd8a85a, b, .06),
    lathe { profile = { { 0, 0 }, { .022, 0, .003 }, { .022, .014, .003 }, { 0, .014 } }, color = food(0xf0d8a0, b), segments = 24,
            place = { -.035, .058, -.01 } },
    clay { shape = S.ellipsoid(.016, .013, .013):at(.03, .07, -.02), color = food(0xf2e2c0, b), gloss = .6, cells = 28 },
    box { size = { .026, .02, .026 }, round = .003, color = food(0xf0d8a8, b), place = { .02, .064, .035, ry = 20 } },
    box { size = { .04, .008, .024 }, round = .003, color = food(0xe8c890, b), place = { -.03, .066, .04, ry = -15 } } }
end

recipes["日式红豆包"] = function(b)
  local parts = { plate() }
  for i, p in ipairs { { -.04, -.02 }, { .035, -.025 }, { 0, .035 } } do
    parts[#parts + 1] = clay { shape = S.ellipsoid(.032, .022, .032):clip(S.half({ 0, -1, 0 }, 0), .004):at(p[1], .012, p[2]),
                               color = food(0xe8b468, b), gloss = .55, cells = 40,
                               paints = { { S.sphere(.005):at(p[1], .034, p[2]), food(0x8a2a26, b) } } }
  end
  return parts
end

recipes["炸猪排"] = function(b)
  local parts = { plate(), cabbage({ .04, .012, -.02 }, b) }
  for i = 0, 4 do
    parts[#parts + 1] = box { size = { .016, .016, .06 }, round = .004, color = food(i % 2 == 0 and FRY or FRY_DARK, b), gloss = .35,
                              place = { -.05 + i * .018, .02, .015, ry = 8, rz = -6 } }
  end
  return parts
end

recipes["海苔豆腐"] = function(b)
  local parts = { plate() }
  for i = 0, 2 do
    local x = (i - 1) * .042
    parts[#parts + 1] = box { size = { .036, .02, .05 }, round = .003, color = food(0xf0c878, b), gloss = .4, place = { x, .022, 0, ry = i * 6 } }
    parts[#parts + 1] = box { size = { .038, .002, .014 }, color = food(0x1f3a22, b), gloss = .5, place = { x, .033, 0, ry = i * 6 } }
  end
  parts[#parts + 1] = shallots({ 0, .034, .03 }, b, 4)
  return parts
end

recipes["日式可乐饼"] = function(b)
  return { plate(), cabbage({ .045, .012, .0 }, b),
    clay { shape = S.ellipsoid(.034, .016, .024):noise(60, .0015):at(-.03, .026, -.02), color = food(FRY, b), gloss = .35, cells = 40 },
    clay { shape = S.ellipsoid(.034, .016, .024):noise(60, .0015):at(-.02, .026, .03), color = food(FRY_DARK, b), gloss = .35, cells = 40 } }
end

recipes["生鱼片寿司"] = function(b)
  local parts = { plate() }
  for i = 0, 3 do
    local x, z = (i % 2 - .5) * .06, (i // 2 - .5) * .05
    parts[#parts + 1] = clay { shape = S.capsule({ x - .014, .02, z }, { x + .014, .02, z }, .011):noise(150, .0008),
                               color = food(RICE, b), gloss = .35, cells = 32 }
    parts[#parts + 1] = box { size = { .044, .006, .022 }, round = .003, color = food(0xff8a4c, b), gloss = .7, place = { x, .033, z } }
  end
  return parts
end

recipes["烤鳗鱼盖饭"] = function(b)
  local parts = { plate(), rice({ 0, .012, 0 }, b),
    box { size = { .1, .012, .04 }, round = .005, color = food(0x6a3012, b), gloss = .85, place = { 0, .044, -.005, ry = 8 } } }
  for i = 0, 5 do
    parts[#parts + 1] = box { size = { .034, .003, .004 }, color = food(0xffd650, b), place = { -.03 + i * .012, .046, .03, ry = i * 25 } }
  end
  return parts
end

recipes["红豆铜锣烧"] = function(b)
  local function cake(y) return clay { shape = S.ellipsoid(.045, .009, .045):at(0, y, 0), color = food(0xb8682a, b), gloss = .55, cells = 48 } end
  return { plate(), cake(.02),
    clay { shape = S.cylinder(.038, .005, .004):at(0, .031, 0), color = food(0x6a1e1c, b), gloss = .5, cells = 40 },
    cake(.042),
    kit.place({ .06, .012, .04 }, cake(.008)) }
end

recipes["肥牛饭"] = function(b)
  local parts = { plate(), rice({ 0, .012, 0 }, b) }
  for i = 0, 4 do
    parts[#parts + 1] = clay { shape = S.box(.022, .003, .016, .002):ripple(3, .002):place { (i - 2) * .02, .044 + (i % 2) * .004, (i % 3 - 1) * .012, ry = i * 37 },
                               color = food(0x8a4a30, b), gloss = .6, cells = 32 }
  end
  for i = 0, 3 do
    parts[#parts + 1] = tube { path = { { -.02 + i * .012, .05, -.02 }, { -.01 + i * .012, .05, .02 } }, radius = .002, color = food(0xf4ecd8, b) }
  end
  return parts
end

recipes["日式拉面"] = function(b)
  local parts = { bowl("white"), soup(0xe8c88a, b, .062) }
  for i = 0, 6 do
    parts[#parts + 1] = tube { path = { { -.06, .066, (i - 3) * .01 }, { 0, .068, (i - 3) * .012 + .004 }, { .06, .066, (i - 3) * .01 } },
                               radius = .0022, color = food(0xf6e08a, b) }
  end
  parts[#parts + 1] = lathe { profile = { { 0, 0 }, { .024, 0, .003 }, { .024, .006, .003 }, { 0, .006 } }, color = food(0xe0a090, b),
                              segments = 24, place = { -.035, .066, -.03, rx = 10 } }
  parts[#parts + 1] = clay { shape = S.ellipsoid(.016, .01, .013):clip(S.half({ 0, -1, 0 }, 0)):at(.04, .068, -.02), color = food(0xfaf6ee, b),
                             cells = 28, paints = { { S.sphere(.008):at(.04, .076, -.02), food(0xffb020, b) } } }
  parts[#parts + 1] = shallots({ .02, .07, .035 }, b, 6)
  return parts
end

recipes["玉子烧"] = function(b)
  local parts = { plate() }
  for i = 0, 3 do
    parts[#parts + 1] = clay { shape = S.box(.012, .02, .022, .005):at((i - 1.5) * .027, .026, 0), color = food(0xffd650, b), gloss = .5, cells = 32,
                               paints = { { S.union(0, S.box(.013, .0008, .023, 0):at((i - 1.5) * .027, .02, 0),
                                                      S.box(.013, .0008, .023, 0):at((i - 1.5) * .027, .03, 0)), food(0xe8a830, b) } } }
  end
  return parts
end

dishes.names = { "汉堡薯条", "披萨薯条", "千层肉卷", "三明治", "炸香蕉配土豆泥", "甜甜圈", "虾仁意面", "烤鸡", "炸鱼薯条",
                 "草莓松饼", "培根土豆浓汤", "土豆饼配鸡腿", "肉酱焗意面", "红酒炖牛肉",
                 "照烧鸡腿饭", "烤鸡肉串配丸子", "日式麻薯红豆汤", "关东煮", "日式红豆包", "炸猪排", "海苔豆腐", "日式可乐饼",
                 "生鱼片寿司", "烤鳗鱼盖饭", "红豆铜锣烧", "肥牛饭", "日式拉面", "玉子烧" }
dishes.bowls = { ["培根土豆浓汤"] = true, ["红酒炖牛肉"] = true, ["日式麻薯红豆汤"] = true, ["关东煮"] = true, ["日式拉面"] = true }

-- An eaten dish's empty plate or bowl, left with a few crumbs when the guest has finished.
function dishes.empty(container)
  local crumbs = {}
  for i = 0, 4 do
    crumbs[#crumbs + 1] = kit.box { size = { .012, .006, .01 }, round = .003, color = i % 2 == 0 and FRY or SAUCE, gloss = .3,
                                    place = { (i % 3 - 1) * .04, container == "碗" and .032 or .034, (i // 3 - .5) * .05, ry = i * 53 } }
  end
  local base = container == "碗" and bowl("teal") or plate()
  return kit.model { base, crumbs, quality = .5 }
end

function dishes.model(name, burnt)
  local make = recipes[name] or error("no finished dish '" .. tostring(name) .. "'", 2)
  charring = burnt
  local ok, parts = pcall(make, burnt)
  charring = false
  if not ok then error(parts, 0) end
  return kit.model { parts, quality = .5 }
end

return dishes
