-- The fourteen Western dishes as they come out of the kitchen, each on its plate or in its bowl, in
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

dishes.names = { "汉堡薯条", "披萨薯条", "千层肉卷", "三明治", "炸香蕉配土豆泥", "甜甜圈", "虾仁意面", "烤鸡", "炸鱼薯条",
                 "草莓松饼", "培根土豆浓汤", "土豆饼配鸡腿", "肉酱焗意面", "红酒炖牛肉" }
dishes.bowls = { ["培根土豆浓汤"] = true, ["红酒炖牛肉"] = true }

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
