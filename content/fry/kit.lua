-- The frying corner's models: the fryer's moving oil and the food that fries (raw, as it goes into the
-- heat; its materials cook it).
local kit = require "kit"
local S = kit.shape

local fry = {}

-- oil{}: the golden surface of the oil in the vat.
function fry.oil()
  return { kit.box { size = { .25, .004, .23 }, round = .002, color = 0xf6b73a, gloss = .95, emit = .15 } }
end

-- Raw food. Each takes `size` and `place` as the food kit does.
local function sized(t, default, parts)
  local moved = kit.place({ s = (t.size or default) }, parts)
  if t.place then moved = kit.place(t.place, moved) end
  return moved
end

-- A raw beef patty, pink with pale flecks, 12 cm across.
function fry.rawPatty(t)
  t = t or {}
  local flecks = kit.many(0, 14, function(i)
    local a, r = i * 2.4, .12 + (i % 4) * .09
    return S.sphere(.035):at(math.cos(a) * r, .15, math.sin(a) * r)
  end)
  return sized(t, .12, kit.clay { shape = S.cylinder(.5, .09, .08):noise(24, .01):at(0, .09, 0),
                                  color = 0xe07a70, gloss = .3, cells = 56, paints = { { flecks, 0xf4c0b4, soft = .02 } } })
end

-- A raw bacon rasher: a wavy strip, pink with white bands of fat, 15 cm long.
function fry.rawBacon(t)
  t = t or {}
  local path = {}
  for i = 0, 8 do path[#path + 1] = { -.5 + i * .125, (i % 2 == 0) and .0 or .05, 0, .12 } end
  local strip = S.worm(path)
  local fat = S.box(.7, .3, .025):at(0, 0, .07) + S.box(.7, .3, .018):at(0, 0, -.04)
  local flat = kit.place({ 0, .02, 0, s = { 1, .3, 1 } },
    kit.clay { shape = strip, color = 0xe8706e, gloss = .35, cells = 96, paints = { { fat, 0xfbe8de, soft = .008 } } })
  return sized(t, .15, flat)
end

-- A potato stick for the fryer, 8 cm long and 1.4 cm thick.
function fry.stick(t)
  t = t or {}
  return sized(t, .08, kit.clay { shape = S.box(.5, .09, .09, .035):noise(9, .01), color = 0xf3d993, gloss = .45, cells = 40 })
end

-- A piece of banana in batter, 5 cm long, its batter lumpy.
function fry.bananaPiece(t)
  t = t or {}
  return sized(t, .05, kit.clay { shape = S.capsule({ -.3, 0, 0 }, { .3, .03, 0 }, .22, .2):noise(14, .03):at(0, .22, 0),
                                  color = 0xf8ecc4, gloss = .2, cells = 48 })
end

-- A ring of doughnut dough, 8 cm across.
function fry.dough(t)
  t = t or {}
  return sized(t, .08, kit.clay { shape = S.torus(.3, .17):noise(8, .01):at(0, .17, 0), color = 0xf4d9a6, gloss = .3, cells = 56 })
end

-- A fish fillet in batter, 13 cm long: broad and thick at its head end (-x), tapering to a thinner tail,
-- its batter crinkled and knobbly with the lumps a coat of batter fries into.
function fry.fillet(t)
  t = t or {}
  local fillet = S.union(.12, S.ellipsoid(.3, .13, .23):at(-.16, .13, 0), S.ellipsoid(.32, .1, .15):at(.16, .11, 0))
  local knobs = kit.many(.03, 14, function(i)
    local x = -.38 + (i % 7) * .12
    local z = (i < 7 and -.06 or .07) * (1 - math.max(0, x) * 1.2) + ((i * 37) % 5 - 2) * .012
    return S.sphere(.04 + (i % 3) * .012):at(x, .17 + (x < 0 and .04 or 0), z)
  end)
  local body = S.union(.04, fillet, knobs):noise(30, .008):noise(11, .014)
  return sized(t, .13, kit.clay { shape = body, color = 0xf4e2b0, gloss = .25, cells = 64 })
end

-- A raw chicken drumstick, 10 cm long, its bone end pale.
function fry.drumstick(t)
  t = t or {}
  local meat = S.capsule({ -.22, .2, 0 }, { .18, .2, 0 }, .2, .12):noise(10, .02)
  local bone = S.capsule({ .18, .2, 0 }, { .42, .2, 0 }, .05, .05) + S.sphere(.08):at(.44, .2, .04) + S.sphere(.08):at(.44, .2, -.04)
  return sized(t, .1, {
    kit.clay { shape = meat, color = 0xf2c4ae, gloss = .3, cells = 56 },
    kit.clay { shape = bone, color = 0xfff4e4, gloss = .3, cells = 40 },
  })
end

-- A peeled prawn, curled into a C, 5 cm long (t.size): plump ridged segments growing thinner to a fanned tail,
-- grey with a paler belly and a pink tail; the pan turns it coral.
function fry.prawn(t)
  t = t or {}
  -- The segments along the body's axis, head end first, round the curl.
  local segments = {}
  for k, q in ipairs { { -.45, .18, 0, .165 }, { -.32, .2, .13, .175 }, { -.14, .21, .23, .17 }, { .06, .2, .26, .155 },
                       { .24, .18, .19, .13 }, { .35, .16, .06, .105 }, { .4, .145, -.07, .08 } } do
    segments[k] = S.sphere(q[4]):at(q[1], q[2], q[3])
  end
  local body = S.union(.05, table.unpack(segments))
  local tail = S.union(.02, S.ellipsoid(.1, .03, .07):at(.47, .14, -.2), S.ellipsoid(.1, .03, .07):at(.36, .14, -.24))
  return sized(t, .05, kit.clay { shape = S.union(.03, body, tail), color = 0xc4b6ad, gloss = .5, cells = 56,
                                  paints = { { S.box(1, .06, 1):at(0, .04, 0), 0xe0d6cf, soft = .04 },
                                             { S.sphere(.17):at(.42, .14, -.21), 0xf2a08a, soft = .03 } } })
end

-- A slice of onion for the pan, 3.4 cm across: a half ring of one of its layers lying flat, white with the
-- lilac skin line along its outer edge; the pan turns it golden.
function fry.onionPiece()
  local R, r, n = .017, .0125, 12
  local outline = {}
  for k = 0, n do
    local a = math.pi * k / n
    outline[#outline + 1] = { R * math.cos(a), R * math.sin(a) - .008 }
  end
  for k = n, 0, -1 do
    local a = math.pi * k / n
    outline[#outline + 1] = { r * math.cos(a), r * math.sin(a) - .008 }
  end
  local slice = S.extrude(outline, .0025, .0012)
  local skin = S.box(.05, .05, .05):cut(S.extrude(kit.oval(0, -.008, R - .0013, R - .0013, 36), .05, 0), 0)
  return { kit.place({ 0, .0025, 0, rx = 90 },
                     kit.clay { shape = slice, color = 0xfaf4ec, gloss = .6, cells = 56, paints = { { skin, 0xecd4f2 } } }) }
end

-- The omelette's sheet of egg, 17 cm across and 1.2 cm thick, standing on y = 0.
function fry.omeletteSheet()
  return { kit.clay { shape = S.cylinder(.085, .006, .005):noise(16, .002):at(0, .006, 0), color = 0xffdc62, gloss = .35, cells = 64 } }
end

-- A cube of boiled potato for the filling, 1.6 cm.
function fry.potatoCube()
  return { kit.box { size = { .016, .014, .016 }, round = .004, color = 0xf6e2a6, gloss = .2 } }
end

-- A little mixing bowl with a blue rim, 11 cm across.
function fry.bowl()
  return { kit.lathe { profile = { { 0, 0 }, { .03, 0, .006 }, { .055, .035, .01 }, { .057, .045, .003, color = 0x4a9be8 },
                                   { .052, .046, .002 }, { .048, .036, .01, color = "white" }, { .026, .008, .006 }, { 0, .008 } },
                       color = "white", segments = 36, gloss = .6 } }
end

-- Beaten egg in the bowl: a yellow pool.
function fry.eggPool()
  return { kit.clay { shape = S.cylinder(.044, .004, .003):at(0, .004, 0), color = 0xffd24a, gloss = .7, cells = 40 } }
end

-- A film of oil in the pan.
function fry.panOil()
  return { kit.lathe { profile = { { 0, 0 }, { .09, 0, .001 }, { .088, .002, .001 }, { 0, .002 } }, color = 0xf8d070,
                       gloss = .95, segments = 32 } }
end

-- A whole egg, 6 cm tall, with a few freckles.
function fry.wholeEgg()
  local freckles = kit.many(0, 6, function(i) local a = i * 1.9; return S.sphere(.004):at(math.cos(a) * .022, .02 + i * .006, math.sin(a) * .022) end)
  local egg = S.union(.012, S.ellipsoid(.021, .019, .021):at(0, .02, 0), S.ellipsoid(.0165, .02, .0165):at(0, .037, 0))
  return { kit.clay { shape = egg, color = 0xf0c89a, gloss = .3, cells = 40, paints = { { freckles, 0xdcac7c, soft = .002 } } } }
end

-- A fried egg, 10 cm across: the white spread thin round a domed yolk, standing on y = 0.
function fry.friedEgg()
  local white = S.cylinder(.05, .003, .003):noise(7, .006):at(0, .003, 0)
  local yolk = S.ellipsoid(.021, .011, .021):at(.006, .008, -.004)
  return {
    kit.clay { shape = white, color = 0xfffaf0, gloss = .5, cells = 64 },
    kit.clay { shape = yolk, color = 0xffc21a, gloss = .8, cells = 32 },
  }
end

-- A muffin of batter, 10 cm across and 2 cm thick, standing on y = 0.
function fry.muffin()
  return { kit.clay { shape = S.cylinder(.05, .01, .008):noise(9, .002):at(0, .01, 0), color = 0xf8e6b6, gloss = .25, cells = 56 } }
end

-- The batter gun: a squeezy bottle hung nozzle down.
function fry.batterGun()
  return {
    kit.lathe { profile = { { 0, .03 }, { .03, .03, .006 }, { .032, .12, .01 }, { 0, .125 } }, color = 0xf2604c, gloss = .5, segments = 28 },
    kit.lathe { profile = { { 0, 0 }, { .006, 0, .002 }, { .016, .03 }, { 0, .03 } }, color = "white", gloss = .6, segments = 20 },
    kit.box { size = { .066, .01, .02 }, round = .004, color = "yellow", place = { 0, .09, .031 } },
  }
end

return fry
