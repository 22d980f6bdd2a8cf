-- Food of the inn's board steps, in metres, standing on y = 0, facing +z. Pieces that are cut lie along
-- x: the knife works from +x towards -x.
local kit = require "kit"
local S = kit.shape

local board = {}

board.SHALLOT_R = .0085     -- a spring onion's radius
board.RING = .018           -- the length of one ring of it, as the knife cuts it

-- One ring of a spring onion lying along x, centred on its origin: a green tube, pale inside.
function board.shallotRing()
  local tube = S.cylinder(board.SHALLOT_R, board.RING / 2, .0012):place { rz = 90 }
  local hollow = S.cylinder(board.SHALLOT_R * .48, board.RING, 0):place { rz = 90 }
  local inner = S.cylinder(board.SHALLOT_R * .7, board.RING, 0):place { rz = 90 }
  return { kit.clay { shape = tube:cut(hollow, .0008):at(0, board.SHALLOT_R, 0), color = 0x58a83a, gloss = .45, cells = 40,
                      paints = { { inner:at(0, board.SHALLOT_R, 0), 0xd6ecb0, soft = .0015 } } } }
end

-- The root end of the spring onion, from its cut at x = 0 back along -x: a white bulb with its roots.
function board.shallotRoot()
  local bulb = S.capsule({ -.002, board.SHALLOT_R, 0 }, { -.03, board.SHALLOT_R * 1.05, 0 }, board.SHALLOT_R, board.SHALLOT_R * 1.2)
    :clip(S.half({ 1, 0, 0 }, 0), .001)
  local roots = {}
  for i = 0, 6 do
    local a = math.rad(i * 52)
    roots[#roots + 1] = S.worm { { -.038, board.SHALLOT_R, 0, .0012 },
      { -.046, board.SHALLOT_R + .004 * math.cos(a), .006 * math.sin(a), .001 },
      { -.052, board.SHALLOT_R - .002 + .006 * math.cos(a), .009 * math.sin(a), .0007 } }
  end
  local green = S.cylinder(board.SHALLOT_R * 1.01, .004, 0):place { rz = 90 }:at(-.003, board.SHALLOT_R, 0)
  return {
    kit.clay { shape = bulb, color = 0xf3f0dc, gloss = .5, cells = 48, paints = { { green, 0x8cc45a, soft = .004 } } },
    kit.clay { shape = S.union(.002, roots), color = 0xe2d6b0, gloss = .2, cells = 40 },
  }
end

-- Sushi: a roll of rice pressed in the hand, 3.6 cm long, lying along x.
function board.riceRoll()
  local roll = S.capsule({ -.012, .008, 0 }, { .012, .008, 0 }, .008):noise(220, .0008)
  return { kit.clay { shape = roll, color = 0xfbf8f0, gloss = .35, cells = 48 } }
end

-- A slice of salmon to lay on the rice: orange with pale stripes of fat, 4 cm long.
function board.salmonSlice()
  local slice = S.box(.02, .0025, .0085, .002):at(0, .0025, 0)
  local stripes = S.union(0, S.box(.0012, .004, .01, 0):place { -.01, .0025, 0, ry = 25 }, S.box(.0012, .004, .01, 0):place { 0, .0025, 0, ry = 25 },
    S.box(.0012, .004, .01, 0):place { .01, .0025, 0, ry = 25 })
  return { kit.clay { shape = slice, color = 0xff8a4c, gloss = .6, cells = 48, paints = { { stripes, 0xffd6b8, soft = .0006 } } } }
end

-- A sheet of laver for one piece of sushi: dark green, a little crinkled, 5 by 3 cm.
function board.laver()
  return { kit.clay { shape = S.box(.025, .0008, .015, .0006):noise(90, .0004):at(0, .0008, 0), color = 0x1f3a22, gloss = .5, cells = 48 } }
end

-- A low round dish for the pieces a step takes from: 12 cm across.
function board.dish(color)
  return { kit.lathe { profile = { { 0, 0 }, { .045, 0, .004 }, { .058, .012, .003 }, { .062, .014, .002 }, { .056, .014 }, { .044, .004 }, { 0, .004 } },
                       color = color or 0xf3efe6, segments = 36, gloss = .6 } }
end

-- Food that is brushed with sauce: the food itself and its sauce coat, the same shape a hair larger on
-- its upper side, mapped from above onto its mask (u along x, v along z) so the brush paints where it
-- goes. `L` and `W` are the food's length and width.
local function coated(shape, color, L, W, cut)
  local uv = { u = { 1 / L, 0, 0, .5 }, v = { 0, 0, 1 / W, .5 } }
  local coat = shape:grow(.0012):clip(S.half({ 0, -1, 0 }, -(cut or 0)), .001)
  return { kit.clay { shape = shape, color = color, gloss = .4, cells = 80 } },
         { kit.clay { shape = coat, color = "white", gloss = .9, cells = 80, uv = uv } }
end

-- A chicken thigh with its bone, 12 cm, lying along x, the bone's knob at -x.
local function thigh()
  return S.union(.01, S.ellipsoid(.045, .018, .032):at(.015, .018, 0), S.capsule({ -.02, .016, 0 }, { -.05, .014, 0 }, .007))
end
function board.thigh() return (coated(thigh(), 0xf2cbb4, .13, .07, .012)) end
function board.thighCoat()
  local _, coat = coated(S.ellipsoid(.045, .018, .032):at(.015, .018, 0), 0xf2cbb4, .13, .07, .012)
  return coat
end

-- A fillet of eel, 16 cm long: golden flesh on its dark grey-brown skin, which shows as a rim along its
-- sides and ends.
local function eel()
  return S.box(.08, .006, .022, .005):noise(30, .001):at(0, .007, 0)
end
function board.eel()
  local flesh = coated(eel(), 0xf2c38a, .17, .05, .008)
  flesh[#flesh + 1] = kit.clay { shape = S.box(.0815, .0028, .0236, .0026):at(0, .0032, 0), color = 0x4a3b33, gloss = .5, cells = 80 }
  return flesh
end
function board.eelCoat()
  local _, coat = coated(eel(), 0xf0e0c8, .17, .05, .008)
  return coat
end

-- The sauce brush: a wooden handle and a flat bristle head, 14 cm, its head at -x.
function board.brush()
  return {
    kit.clay { shape = S.capsule({ .0, .03, 0 }, { .09, .06, 0 }, .006, .005), color = 0xc89058, gloss = .4, cells = 48 },
    kit.clay { shape = S.box(.018, .004, .014, .003):place { -.015, .022, 0, rz = 18 }, color = 0x7a3a16, gloss = .5, cells = 48 },
  }
end

-- The foods the inn's cut steps slice, lying along x, standing on y = 0.
-- A daikon radish, 16 cm, white with its pale green shoulder at +x.
function board.daikon()
  local body = S.capsule({ -.075, .022, 0 }, { .065, .024, 0 }, .012, .021)
  return { kit.clay { shape = body, color = 0xf6f4ea, gloss = .4, cells = 96,
                      paints = { { S.box(.03, .05, .05, 0):at(.08, .02, 0), 0xcfe6a0, soft = .02 } } },
           kit.clay { shape = S.union(.004, S.capsule({ .085, .026, 0 }, { .11, .04, .01 }, .004, .003),
                                      S.capsule({ .085, .026, 0 }, { .108, .034, -.012 }, .004, .003)), color = "green", gloss = .3, cells = 40 } }
end

-- A block of tofu, 12 by 6 cm and 4 cm high.
function board.tofu()
  return { kit.clay { shape = S.box(.06, .02, .03, .003):at(0, .02, 0), color = 0xfaf6ea, gloss = .35, cells = 80 } }
end

-- A wedge of cabbage lying on its cut side, 13 cm long, its leaves curling round.
function board.cabbage()
  local head = S.ellipsoid(.065, .045, .05):noise(18, .003):clip(S.half({ 0, -1, 0 }, 0), .003)
  local veins = {}
  for i = -3, 3 do veins[#veins + 1] = S.capsule({ i * .018, .0, -.06 }, { i * .014, .05, .06 }, .0018) end
  return { kit.clay { shape = head, color = 0xa8d870, gloss = .35, cells = 96, paints = { { S.union(0, veins), 0xe0f2c0, soft = .002 } } } }
end

-- A block of salmon, 14 cm, orange with pale stripes of fat across it.
function board.salmon()
  local block = S.box(.07, .017, .024, .004):at(0, .017, 0)
  local stripes = {}
  for i = -4, 4 do stripes[#stripes + 1] = S.box(.0018, .03, .03, 0):place { i * .016, .017, 0, ry = 25 } end
  return { kit.clay { shape = block, color = 0xff8a4c, gloss = .6, cells = 96, paints = { { S.union(0, stripes), 0xffd8bc, soft = .001 } } } }
end

-- A thin omelette rolled up to be cut into strips, 12 cm.
function board.eggRoll()
  return { kit.clay { shape = S.cylinder(.014, .06, .004):place { rz = 90 }:at(0, .014, 0), color = 0xffd64a, gloss = .5, cells = 80 } }
end

-- A roll of braised pork, 12 cm, its brown rind round a pale pink inside.
function board.chashu()
  return { kit.clay { shape = S.cylinder(.026, .06, .006):place { rz = 90 }:noise(20, .001):at(0, .026, 0), color = 0xa8582a, gloss = .6, cells = 96 } }
end

return board
