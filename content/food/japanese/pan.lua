-- Food of the inn's pan and iron-plate steps, in metres, standing on y = 0.
local kit = require "kit"
local S = kit.shape

local pan = {}

-- A thin slice of fatty beef, 5 cm across, gently waved, red with streaks of white fat.
function pan.beefSlice()
  local slab = S.box(.025, .0014, .016, .0012):ripple(3, .0012):at(0, .0016, 0)
  -- The fat lies in streaks on the red, a shade proud of it.
  local fat = S.union(.001,
    S.worm { { -.023, .0032, -.008, .0016 }, { -.005, .0033, -.004, .0022 }, { .012, .0032, -.007, .0018 }, { .023, .0031, -.003, .0012 } },
    S.worm { { -.022, .0031, .008, .0012 }, { 0, .0032, .011, .0016 }, { .022, .0031, .008, .0012 } })
  return { kit.clay { shape = slab, color = 0xc9424c, gloss = .4, cells = 64 },
           kit.clay { shape = fat, color = 0xf6e4dc, gloss = .5, cells = 64 } }
end

-- Skewer food, each piece centred on the skewer's line (x) so that it turns about it.
-- A piece of chicken thigh, 2.4 cm, a little lumpy.
function pan.chickenPiece()
  return { kit.clay { shape = S.box(.012, .011, .012, .005):noise(60, .0012), color = 0xf4d2c2, gloss = .35, cells = 40 } }
end

-- A short length of spring onion threaded on across its tube.
function pan.onionPiece()
  local tube = S.cylinder(.0085, .008, .0012):place { rx = 90 }
  return { kit.clay { shape = tube, color = 0x74b84a, gloss = .45, cells = 32,
                      paints = { { S.cylinder(.0086, .0035, 0):place { rx = 90 }, 0xe8f2d0, soft = .002 } } } }
end

-- A ball of minced chicken, 2.6 cm.
function pan.meatball()
  return { kit.clay { shape = S.sphere(.013):noise(50, .001), color = 0xe0b4a0, gloss = .35, cells = 40 } }
end

-- A bamboo skewer along x, 17 cm, pointed at +x.
function pan.stick()
  return { kit.clay { shape = S.capsule({ -.085, 0, 0 }, { .08, 0, 0 }, .0026, .0012), color = 0xe2c48e, gloss = .25, cells = 160 } }
end

-- The rolled omelette's pieces. The sheet of beaten egg spread in the pan: 12 cm across, 8 cm deep, its
-- origin at its far edge, reaching towards the player (+z).
function pan.eggSheet()
  local sheet = S.box(.06, .0018, .04, .0016):noise(40, .0012):at(0, .0018, .04)
  return { kit.clay { shape = sheet, color = 0xffd84a, gloss = .55, cells = 72 } }
end

-- The omelette while it is rolled: a length along x, 12 cm, 2.2 cm thick, its rolled layers showing at
-- its ends.
function pan.eggRoll()
  local roll = S.cylinder(.011, .058, .004):place { rz = 90 }
  local rings = S.union(0, S.torus(.0045, .0009):place { rz = 90 }:at(.058, 0, 0), S.torus(.0045, .0009):place { rz = 90 }:at(-.058, 0, 0),
    S.torus(.008, .0009):place { rz = 90 }:at(.058, 0, 0), S.torus(.008, .0009):place { rz = 90 }:at(-.058, 0, 0))
  return { kit.clay { shape = roll, color = 0xffd54a, gloss = .5, cells = 64, paints = { { rings, 0xf0b830, soft = .0008 } } } }
end

-- The finished rolled omelette: a soft oblong block, 12 by 4 by 4.4 cm, centred on its origin, its
-- layers showing as lines at its ends.
function pan.tamagoyaki()
  local block = S.box(.06, .018, .022, .008)
  local lines = {}
  for i = 1, 3 do
    local y = -.018 + i * .009
    lines[#lines + 1] = S.box(.004, .0008, .023, 0):at(.06, y, 0)
    lines[#lines + 1] = S.box(.004, .0008, .023, 0):at(-.06, y, 0)
  end
  return { kit.clay { shape = block, color = 0xffd650, gloss = .5, cells = 72, paints = { { S.union(0, lines), 0xe9aa2a, soft = .0008 } } } }
end

-- The jug of beaten egg that pours the layers, its spout towards -x.
function pan.eggJug()
  return {
    kit.lathe { profile = { { 0, 0 }, { .03, 0, .006 }, { .036, .05, .004 }, { .039, .06, .003 }, { .034, .06 }, { .03, .012 }, { 0, .012 } },
                color = 0xf4f0e6, segments = 32, gloss = .6 },
    kit.clay { shape = S.cylinder(.031, .003, .002):at(0, .045, 0), color = 0xffd84a, gloss = .7, cells = 32 },
    kit.clay { shape = S.capsule({ -.034, .055, 0 }, { -.046, .062, 0 }, .007, .004), color = 0xf4f0e6, gloss = .6, cells = 32 },
  }
end

-- The inn's iron-plate, pot, fryer and oven foods, each standing on y = 0 (or centred, where it turns).
-- A square of mochi, 5 cm, soft white.
function pan.mochi()
  return { kit.clay { shape = S.box(.025, .009, .02, .006):at(0, .009, 0), color = 0xfbf8f2, gloss = .35, cells = 56 } }
end

-- A slab of tofu to fry, 7 by 4.5 cm.
function pan.tofuSlab()
  return { kit.clay { shape = S.box(.035, .01, .022, .002):at(0, .01, 0), color = 0xfaf6ea, gloss = .35, cells = 56 } }
end

-- A dorayaki pancake, 8 cm across, domed.
function pan.pancake()
  return { kit.clay { shape = S.ellipsoid(.04, .008, .04):clip(S.half({ 0, -1, 0 }, 0), .002):at(0, .001, 0), color = 0xf6d890,
                      gloss = .35, cells = 64 } }
end

-- A pork cutlet, 12 cm, thick and oval.
function pan.cutlet()
  return { kit.clay { shape = S.ellipsoid(.06, .011, .038):noise(24, .0015):at(0, .011, 0), color = 0xf0c8b4, gloss = .3, cells = 72 } }
end

-- A croquette, 8 cm, a plump oval.
function pan.croquette()
  return { kit.clay { shape = S.ellipsoid(.04, .016, .026):noise(30, .001):at(0, .016, 0), color = 0xf2dcaa, gloss = .3, cells = 64 } }
end

-- A round bun filled with bean paste, 7 cm.
function pan.bun()
  return { kit.clay { shape = S.ellipsoid(.035, .024, .035):clip(S.half({ 0, -1, 0 }, 0), .004), color = 0xf6e8c8, gloss = .3, cells = 64,
                      paints = { { S.sphere(.006):at(0, .024, 0), 0x8a3a30, soft = .002 } } } }
end

-- The pot's oden: a round of daikon, a boiled egg, a cube of tofu and a fishcake.
function pan.odenDaikon()
  return { kit.clay { shape = S.cylinder(.02, .008, .003), color = 0xf4eed8, gloss = .5, cells = 40 } }
end
function pan.odenEgg()
  return { kit.clay { shape = S.ellipsoid(.014, .011, .011), color = 0xfaf6ee, gloss = .6, cells = 32 } }
end
function pan.odenTofu()
  return { kit.clay { shape = S.box(.013, .011, .013, .002), color = 0xfaf2dc, gloss = .5, cells = 32 } }
end
function pan.odenFishcake()
  return { kit.clay { shape = S.box(.02, .004, .012, .003), color = 0xf4e4c4, gloss = .5, cells = 32,
                      paints = { { S.box(.021, .0045, .003, 0), 0xf08aa0, soft = .001 } } } }
end

return pan
