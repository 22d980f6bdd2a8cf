-- Conveyor cut's clay pieces, in metres: the five foods only this game has (each about 0.3 across,
-- centred on its origin), the belt's machine with its scrolling surface, its entry hood and flap, the
-- chef's step, the cutting zone's two marks, and the fruit and vegetable factory around them.
local kit = require "kit"
local S = kit.shape

local P = {}

-- The belt's top stands this high; it runs along z over this length and is this wide.
P.BELT_TOP, P.BELT_LENGTH, P.BELT_WIDTH = .5, 6.4, .7

-- A red cabbage: round, purple, its leaves' veins pale.
function P.redCabbage()
  local leaves = {}
  for i = 0, 5 do
    local a = i / 6 * math.pi * 2
    leaves[#leaves + 1] = S.ellipsoid(.12, .14, .06):place { .07 * math.cos(a), -.02, .07 * math.sin(a), ry = -math.deg(a) + 90 }
  end
  local veins = kit.many(0, 5, function(i)
    local a = i / 5 * math.pi * 2
    return S.capsule({ 0, .15, 0 }, { .14 * math.cos(a), -.02, .14 * math.sin(a) }, .008, .006)
  end)
  return { kit.clay { shape = S.union(.04, S.sphere(.14), table.unpack(leaves)), color = 0x8a3a8c, gloss = .35, cells = 48,
                      paints = { { veins, 0xd8a0d8, soft = .01 } } } }
end

-- A whole pumpkin of six lobes with a stalk.
function P.pumpkin()
  local lobes = {}
  for i = 0, 5 do
    local a = i / 6 * math.pi * 2
    lobes[#lobes + 1] = S.ellipsoid(.09, .11, .09):place { .07 * math.cos(a), 0, .07 * math.sin(a), ry = -math.deg(a) }
  end
  return {
    kit.clay { shape = S.union(.03, table.unpack(lobes)), color = 0xff8c1a, gloss = .45, cells = 48,
               paints = { { S.sphere(.04):at(-.06, .06, .1), 0xffb050, soft = .04 } } },
    kit.clay { shape = S.worm { { 0, .09, 0, .02 }, { .01, .14, 0, .017 }, { .035, .17, 0, .013 } }, color = 0x6a8a2a, cells = 24 },
  }
end

-- A watermelon: a green oval with dark stripes.
function P.watermelon()
  local stripes = kit.many(0, 8, function(i)
    local a = i / 8 * math.pi * 2
    return S.ellipsoid(.03, .2, .03):place { .17 * math.cos(a), 0, .14 * math.sin(a), ry = -math.deg(a) }
  end)
  return { kit.clay { shape = S.ellipsoid(.18, .14, .15), color = 0x6cc644, gloss = .5, cells = 48,
                      paints = { { stripes, 0x2e7a2a, soft = .015 } } } }
end

-- A brown onion, pointed at the top, with a tuft of roots.
function P.onion()
  local body = S.union(.06, S.sphere(.13), S.capsule({ 0, .08, 0 }, { 0, .2, 0 }, .06, .015))
  local rings = kit.many(0, 4, function(i) return S.torus(.13 - i * .005, .004):at(0, -.05 + i * .04, 0) end)
  return {
    kit.clay { shape = body, color = 0xd08a3c, gloss = .55, cells = 48, paints = { { rings, 0xa8642a, soft = .01 } } },
    kit.clay { shape = S.union(.01, S.capsule({ 0, -.12, 0 }, { .03, -.17, 0 }, .01, .006),
                                 S.capsule({ 0, -.12, 0 }, { -.03, -.17, .01 }, .01, .006)), color = 0xf0e0c0, cells = 20 },
  }
end

-- A green apple with its stalk and leaf.
function P.greenApple()
  local body = S.sphere(.15):cut(S.sphere(.05):at(0, .16, 0), .04):cut(S.sphere(.04):at(0, -.16, 0), .03)
  return {
    kit.clay { shape = body, color = 0x9ed84a, gloss = .7, cells = 48,
               paints = { { S.sphere(.06):at(-.07, .07, .11), 0xd8f090, soft = .06 } } },
    kit.clay { shape = S.worm { { 0, .1, 0, .016 }, { .015, .18, 0, .014 }, { .04, .23, 0, .012 } }, color = 0x7a4a24, cells = 24 },
    kit.clay { shape = S.ellipsoid(.07, .018, .035):place { .07, .21, 0, rz = 25 }, color = "leaf", cells = 24 },
  }
end

-- The machine under the belt: a blue frame on six legs, yellow side rails and a roller at each end. The
-- belt's surface itself is its own model, so its texture can scroll.
function P.machine()
  local half, w, top = P.BELT_LENGTH / 2, P.BELT_WIDTH / 2, P.BELT_TOP
  local parts = {
    kit.box { size = { 2 * w + .08, .1, P.BELT_LENGTH }, round = .03, color = 0x4a9be8, gloss = .5, place = { 0, top - .08, 0 }, step = .4 },
    kit.box { size = { .06, .1, P.BELT_LENGTH + .04 }, round = .025, color = 0xffc83a, gloss = .5, place = { -w - .03, top, 0 }, step = .4 },
    kit.box { size = { .06, .1, P.BELT_LENGTH + .04 }, round = .025, color = 0xffc83a, gloss = .5, place = { w + .03, top, 0 }, step = .4 },
  }
  for i = 0, 5 do
    local x, z = (i % 2 == 0) and -w + .05 or w - .05, -half + .3 + (i // 2) * (half - .3)
    parts[#parts + 1] = kit.tube { path = { { x, 0, z }, { x, top - .1, z } }, radius = .04, color = 0xb8c4d0, gloss = .6 }
  end
  for _, z in ipairs { -half, half } do
    parts[#parts + 1] = kit.tube { path = { { -w, top - .04, z }, { w, top - .04, z } }, radius = .065, color = 0x8a96a4, gloss = .6 }
  end
  return parts
end

-- The belt's surface, its stripes a texture that scrolls along the belt.
function P.surface()
  return { kit.plane { size = { P.BELT_LENGTH, P.BELT_WIDTH }, step = .2, color = "white", material = "minigame/传送带/belt",
                       uv = { u = { 1.25, 0, 0, 0 }, v = { 0, 1, 0, 0 } }, place = { 0, P.BELT_TOP + .005, 0, rx = -90, ry = 90 } } }
end

-- The hood over the belt's start, an arch of red with a yellow band.
function P.hood()
  local w = P.BELT_WIDTH / 2 + .12
  local arch = S.box(w, .32, .25, .08):at(0, P.BELT_TOP + .32, 0) - S.box(w - .09, .26, .4, .05):at(0, P.BELT_TOP + .22, 0)
  return { kit.clay { shape = arch, color = 0xf0483e, gloss = .4, cells = 72,
                      paints = { { S.box(w + .1, .05, .3):at(0, P.BELT_TOP + .5, 0), 0xffc83a, soft = .01 } } } }
end

-- The hood's flap: strips of soft plastic hanging over the way in, lifted by what rides under them.
function P.flap()
  local strips = kit.many(.01, 4, function(i) return S.box(.07, .12, .01, .01):at(-.24 + i * .16, -.12, 0) end)
  return { kit.clay { shape = strips, color = 0x8fd8f0, gloss = .8, cells = 64 } }
end

-- The chef's step beside the belt.
function P.step()
  return { kit.clay { shape = S.box(.32, .075, .32, .05):at(0, .075, 0), color = "darkWood", gloss = .2, cells = 48,
                      paints = { { S.box(.34, .02, .34):at(0, .14, 0), "wood", soft = .01 } } } }
end

-- A mark of the cutting zone on the belt: a thin rounded frame of `color`.
function P.mark(color)
  local frame = S.box(.3, .01, .19, .05) - S.box(.25, .03, .14, .03)
  return { kit.clay { shape = frame:at(0, P.BELT_TOP + .015, 0), color = color, gloss = .3, emit = .5, cells = 64 } }
end

-- The factory around the belt: a tiled floor, two walls (behind the chef and far down the belt) with a
-- window strip and a skirting, crates of produce, and the bin the belt drops into.
function P.floor()
  return { kit.plane { size = { 30, 30 }, step = 2, color = "white", material = "room/floor",
                       uv = { u = { .5, 0, 0, 0 }, v = { 0, .5, 0, 0 } }, place = { 0, 0, 0, rx = -90 } } }
end

function P.walls()
  local parts = {
    kit.box { size = { 20, 5, .3 }, round = .05, color = 0xfff0d2, gloss = .05, place = { 0, 2.5, -7.8 }, step = 1 },
    kit.box { size = { .3, 5, 20 }, round = .05, color = 0xfff0d2, gloss = .05, place = { 3.8, 2.5, 0 }, step = 1 },
    kit.box { size = { 20, .25, .34 }, round = .05, color = 0x2fb9b0, place = { 0, .12, -7.78 }, step = 1 },
    kit.box { size = { .34, .25, 20 }, round = .05, color = 0x2fb9b0, place = { 3.78, .12, 0 }, step = 1 },
    kit.box { size = { 20, .1, .34 }, round = .03, color = 0xffc83a, place = { 0, 1.2, -7.78 }, step = 1 },
    kit.box { size = { .34, .1, 20 }, round = .03, color = 0xffc83a, place = { 3.78, 1.2, 0 }, step = 1 },
  }
  for i = 0, 5 do
    parts[#parts + 1] = kit.box { size = { 1.6, 1, .32 }, round = .12, color = 0x9fd8f8, gloss = .7, place = { -7.5 + i * 3, 2.4, -7.76 } }
  end
  for i = 0, 5 do
    parts[#parts + 1] = kit.box { size = { .32, 1, 1.6 }, round = .12, color = 0x9fd8f8, gloss = .7, place = { 3.76, 2.4, -7.5 + i * 3 } }
  end
  return parts
end

-- A wooden crate heaped with round produce of `color`.
function P.crate(color)
  local heap = kit.many(.02, 7, function(i)
    local a = i * 2.2
    return S.sphere(.12):at(.18 * math.cos(a), .42 + (i % 3) * .05, .14 * math.sin(a))
  end)
  local slats = kit.many(0, 3, function(i) return S.box(.4, .02, .3):at(0, .08 + i * .12, 0) end)
  return {
    kit.clay { shape = S.box(.34, .2, .27, .04):at(0, .2, 0), color = "wood", gloss = .2, cells = 48, paints = { { slats, "darkWood", soft = .01 } } },
    kit.clay { shape = heap, color = color, gloss = .5, cells = 48 },
  }
end

function P.bin()
  return { kit.lathe { profile = { { 0, 0 }, { .45, 0, .05 }, { .5, .5, .04 }, { .46, .5 }, { .41, .06 }, { 0, .06 } },
                       color = 0x2fb9b0, gloss = .4, segments = 40 } }
end

return P
