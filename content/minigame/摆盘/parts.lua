-- Plating's clay pieces, in metres, each food about 0.13 across with its base on its own origin (they lie
-- on the table and on the plate): three sushi, three sweets, a cake and two biscuits a child tells apart at
-- a glance; the white plate with its blue rim; the helper's hand that fetches and brings the plates; and
-- the table they stand on, with the kitchen wall behind it.
local kit = require "kit"
local S = kit.shape

local P = {}

P.PLATE_RADIUS = .22
-- The table's top stands this high over its origin.
P.TABLE_TOP = .05

local RICE, NORI = 0xfffaf2, 0x24402e

-- Salmon nigiri: a pad of rice under an orange slice with pale stripes.
function P.sushi1()
  local rice = S.union(.015, S.ellipsoid(.06, .028, .035):at(0, .028, 0), S.ellipsoid(.05, .03, .03):at(0, .035, 0))
  local fish = S.box(.064, .01, .038, .009):place { 0, .062, 0, rz = 4 }
  return {
    kit.clay { shape = rice:noise(60, .002), color = RICE, gloss = .3, cells = 40 },
    kit.clay { shape = fish, color = 0xff8a50, gloss = .7, cells = 48,
               paints = { { S.box(.006, .03, .05):place { -.035, .06, 0, rz = 20 }, 0xffd2b8, soft = .004 },
                          { S.box(.006, .03, .05):place { 0, .06, 0, rz = 20 }, 0xffd2b8, soft = .004 },
                          { S.box(.006, .03, .05):place { .035, .06, 0, rz = 20 }, 0xffd2b8, soft = .004 } } },
  }
end

-- A maki roll: dark seaweed round the rice, a red tuna heart and green cucumber.
function P.sushi2()
  return {
    kit.clay { shape = S.cylinder(.055, .032, .008):at(0, .032, 0), color = NORI, gloss = .4, cells = 40 },
    kit.clay { shape = S.cylinder(.046, .0335, .004):at(0, .032, 0), color = RICE, gloss = .3, cells = 40 },
    kit.clay { shape = S.cylinder(.018, .034, .004):at(-.006, .032, -.004), color = 0xe8323a, gloss = .6, cells = 32 },
    kit.clay { shape = S.cylinder(.01, .034, .003):at(.018, .032, .012), color = 0x6cc644, gloss = .5, cells = 24 },
  }
end

-- Egg nigiri: a yellow block of omelette tied to its rice by a band of seaweed.
function P.sushi3()
  local rice = S.union(.015, S.ellipsoid(.06, .028, .035):at(0, .028, 0), S.ellipsoid(.05, .03, .03):at(0, .035, 0))
  return {
    kit.clay { shape = rice:noise(60, .002), color = RICE, gloss = .3, cells = 40 },
    kit.clay { shape = S.box(.068, .016, .04, .01):at(0, .066, 0), color = 0xffc83a, gloss = .35, cells = 40,
               paints = { { S.box(.08, .004, .05):at(0, .07, 0), 0xf5a623, soft = .004 } } },
    kit.clay { shape = S.box(.014, .05, .046, .004):at(0, .05, 0) - S.box(.02, .045, .037):at(0, .05, 0), color = NORI,
               cells = 40 },
  }
end

-- A wrapped sweet: a red round body with twisted white-striped ends.
function P.sweet1()
  local body = S.ellipsoid(.042, .03, .032):at(0, .03, 0)
  local ends = S.capsule({ -.04, .03, 0 }, { -.072, .03, 0 }, .008, .024) + S.capsule({ .04, .03, 0 }, { .072, .03, 0 }, .008, .024)
  return {
    kit.clay { shape = body, color = 0xf0483e, gloss = .8, cells = 40,
               paints = { { S.box(.006, .05, .05):place { 0, .03, 0, ry = 30 }, 0xfffaf2, soft = .003 } } },
    kit.clay { shape = ends, color = 0xff9aa8, gloss = .6, cells = 40 },
  }
end

-- A lollipop lying on the table: a pink and white swirl on a white stick.
function P.sweet2()
  local swirl = {}
  for i = 0, 9 do
    local a = i * .7
    local r = .008 + i * .0042
    swirl[#swirl + 1] = S.sphere(.009):at(math.cos(a) * r - .015, .023, math.sin(a) * r)
  end
  return {
    kit.clay { shape = S.cylinder(.048, .014, .01):at(-.015, .016, 0), color = 0xff9aa8, gloss = .8, cells = 40,
               paints = { { S.union(.004, table.unpack(swirl)), 0xfffaf2, soft = .003 } } },
    kit.clay { shape = S.capsule({ .03, .008, 0 }, { .08, .008, 0 }, .006, .006), color = 0xfffaf2, cells = 24 },
  }
end

-- A jelly sweet: a round green dome sprinkled with sugar.
function P.sweet3()
  local grains = {}
  for i = 0, 11 do
    local a = i * 2.4
    local r = .012 + (i % 4) * .009
    grains[#grains + 1] = S.sphere(.004):at(math.cos(a) * r, .04 - r * .4, math.sin(a) * r)
  end
  return {
    kit.clay { shape = S.ellipsoid(.05, .04, .05) - S.box(.1, .05, .1):at(0, -.05, 0),
               color = 0x6cc644, gloss = .9, cells = 40, paints = { { S.union(.003, table.unpack(grains)), 0xfffaf2 } } },
  }
end

-- A little round cake: sponge, a cream top and a strawberry.
function P.cake()
  return {
    kit.clay { shape = S.cylinder(.05, .026, .01):at(0, .026, 0), color = 0xffd27a, gloss = .25, cells = 40,
               paints = { { S.box(.07, .004, .07):at(0, .028, 0), 0xfff0e0, soft = .003 } } },
    kit.clay { shape = S.union(.012, S.cylinder(.052, .008, .008):at(0, .056, 0),
                                 kit.many(0, 8, function(i)
                                   local a = i * math.pi / 4
                                   return S.sphere(.012):at(math.cos(a) * .04, .064, math.sin(a) * .04)
                                 end)),
               color = 0xfffaf2, gloss = .4, cells = 48 },
    kit.clay { shape = S.union(.01, S.sphere(.018):at(0, .08, 0), S.capsule({ 0, .08, 0 }, { 0, .064, 0 }, .017, .006)),
               color = 0xf0483e, gloss = .8, cells = 32 },
    kit.clay { shape = S.ellipsoid(.01, .004, .006):at(0, .098, 0), color = 0x6cc644, cells = 16 },
  }
end

-- A round biscuit with chocolate chips.
function P.biscuit1()
  local chips = {}
  for i = 0, 6 do
    local a = i * 2.1
    local r = i == 0 and 0 or .03
    chips[#chips + 1] = S.sphere(.008):at(math.cos(a) * r, .017, math.sin(a) * r)
  end
  return {
    kit.clay { shape = S.cylinder(.054, .011, .008):at(0, .011, 0):noise(50, .0015), color = 0xe9a85c, gloss = .2,
               cells = 40, paints = { { S.union(.002, table.unpack(chips)), 0x6a3a22 } } },
  }
end

-- A flower biscuit with a heart of red jam.
function P.biscuit2()
  local petals = kit.many(0, 6, function(i)
    local a = i * math.pi / 3
    return S.cylinder(.024, .01, .006):at(math.cos(a) * .032, .01, math.sin(a) * .032)
  end)
  return {
    kit.clay { shape = S.union(.008, S.cylinder(.036, .01, .006):at(0, .01, 0), petals), color = 0xf5b878, gloss = .2,
               cells = 40 },
    kit.clay { shape = S.ellipsoid(.016, .006, .016):at(0, .02, 0), color = 0xc8321e, gloss = .9, cells = 24 },
  }
end

-- The plate: white, shallow, a blue rim.
function P.plate()
  local r = P.PLATE_RADIUS
  return {
    kit.lathe { profile = { { 0, .004 }, { r * .62, .004 }, { r * .7, 0 }, { r * .8, 0 }, { r, .024, .006 }, { r * .97, .028, .006 },
                            { r * .93, .022, color = 0x4a9be8 }, { r * .86, .012, color = "white" }, { r * .7, .008 }, { 0, .008 } },
                color = "white", gloss = .55, segments = 56 },
  }
end

-- A helper's hand in a white cuff, fingers open to take a plate by its rim: its palm faces down, its
-- fingers point along -x (it reaches in from the right).
function P.hand()
  local skin, cuff = 0xffd2ae, 0xfffaf2
  local palm = S.ellipsoid(.05, .018, .045):at(0, 0, 0)
  local fingers = {}
  for i = 0, 3 do
    local z = -.03 + i * .02
    fingers[#fingers + 1] = S.capsule({ -.04, 0, z }, { -.085 + math.abs(i - 1.5) * .008, -.006, z }, .01, .009)
  end
  local thumb = S.capsule({ -.02, -.006, .038 }, { -.055, -.01, .06 }, .011, .01)
  return {
    kit.clay { shape = S.union(.012, palm, thumb, table.unpack(fingers)), color = skin, gloss = .2, cells = 56 },
    kit.clay { shape = S.capsule({ .05, 0, 0 }, { .28, 0, 0 }, .036, .04), color = cuff, gloss = .2, cells = 48,
               paints = { { S.box(.012, .06, .06):at(.06, 0, 0), 0x4a9be8, soft = .003 } } },
  }
end

-- The table top: planks of two warm woods, side by side, each a little rounded.
function P.table()
  local light, dark = {}, {}
  for i = -6, 5 do
    local plank = S.box(.135, .05, 1.8, .012):at(i * .28 + .14, 0, 0)
    if i % 2 == 0 then light[#light + 1] = plank else dark[#dark + 1] = plank end
  end
  -- The seams between the planks show a dark board beneath them, never the room behind the table.
  return {
    kit.clay { shape = S.union(0, table.unpack(light)), color = 0xe9a85c, gloss = .25, cells = 160 },
    kit.clay { shape = S.union(0, table.unpack(dark)), color = 0xd99550, gloss = .25, cells = 160 },
    kit.clay { shape = S.box(1.69, .03, 1.81):at(0, -.02, 0), color = 0xb86f3c, gloss = .1, cells = 64 },
  }
end

-- A round woven mat under the plate: straw with two darker rings. Its cells are finer than its thickness
-- and its rings, so its outline and rings come out round.
function P.mat()
  local r = P.PLATE_RADIUS + .05
  return {
    kit.clay { shape = S.cylinder(r, .004, .002), color = 0xffd27a, gloss = .1, cells = 160,
               paints = { { S.torus(r * .82, .006), 0xe9a85c }, { S.torus(r * .55, .005), 0xe9a85c } } },
  }
end

-- The wooden board the options lie on.
function P.board()
  return {
    kit.clay { shape = S.box(.38, .014, .3, .01), color = 0xf5c98a, gloss = .3, cells = 128,
               paints = { { S.box(.4, .03, .02):at(0, .014, -.16) + S.box(.4, .03, .02):at(0, .014, .16), 0xe9a85c, soft = .006 } } },
  }
end

-- The kitchen wall behind the table: mint tiles, a shelf with jars and a window.
function P.wall()
  local grout = {}
  for i = -6, 6 do grout[#grout + 1] = S.box(.006, 1.4, .02):at(i * .25, .7, .012) end
  for j = 0, 5 do grout[#grout + 1] = S.box(3.4, .006, .02):at(0, j * .25, .012) end
  return {
    kit.clay { shape = S.box(3.4, 1.4, .04):at(0, .7, 0), color = 0x8fdfd2, gloss = .3, cells = 96,
               paints = { { S.union(.001, table.unpack(grout)), 0xa9ebde } } },
    kit.clay { shape = S.box(1.2, .03, .16, .01):at(-.7, .95, .1), color = 0xb86f3c, gloss = .2, cells = 64 },
    kit.clay { shape = S.cylinder(.07, .09, .02):at(-1.05, 1.05, .1) + S.cylinder(.06, .07, .02):at(-.8, 1.03, .1)
                 + S.cylinder(.075, .1, .02):at(-.5, 1.06, .1), color = 0xfff3d6, gloss = .7, cells = 64 },
    kit.clay { shape = S.cylinder(.075, .015, .01):at(-1.05, 1.15, .1) + S.cylinder(.065, .015, .01):at(-.8, 1.11, .1)
                 + S.cylinder(.08, .015, .01):at(-.5, 1.17, .1), color = 0xf0483e, gloss = .4, cells = 64 },
    kit.clay { shape = S.box(.8, .6, .03, .02):at(.75, .85, .03), color = 0xfffaf2, gloss = .3, cells = 64 },
    kit.clay { shape = S.box(.7, .5, .035):at(.75, .85, .03), color = 0xbfe8ff, gloss = .9, cells = 64,
               paints = { { S.box(.02, .6, .05):at(.75, .85, .03) + S.box(.8, .02, .05):at(.75, .85, .03), 0xfffaf2 } } },
  }
end

return P
