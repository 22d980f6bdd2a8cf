-- Japanese chopping's clay pieces, in metres, seen from across a counter (so big and bold): the five
-- foods the knife cuts, each 1.2 long along x and standing on y = 0, the chopping block, the counter and
-- the wall behind it, the knife, the chef's left hand, a target line, a plate and the plate belt.
local kit = require "kit"
local S = kit.shape

local P = {}

P.FOOD_LENGTH = 1.2
local HALF = P.FOOD_LENGTH / 2

-- The colours of each food's cut face, rim to core (the mesh cut paints them).
P.CUT = {
  ["寿司"] = { rim = 0x1f3a26, ring = 0xfbf8ee, core = 0xff8a5c },
  ["厚蛋烧"] = { rim = 0xe9a93a, ring = 0xffd95a, core = 0xffe890 },
  ["三文鱼"] = { rim = 0xff7a3c, ring = 0xff9a60, core = 0xffc09a },
  ["叉烧肉"] = { rim = 0x8a2e1e, ring = 0xf2a6a0, core = 0xf8d0c4 },
  ["炸猪排"] = { rim = 0xc8862e, ring = 0xf6e2d2, core = 0xfff0e6 },
}

-- A roll of sushi: dark laver round the rice, 0.4 across, the rice and its salmon heart showing at the
-- ends.
function P.sushi()
  local roll = S.cylinder(.2, HALF, .03):place { rz = 90 }:at(0, .2, 0)
  local ends = S.box(.02, .2, .2, 0):at(HALF, .2, 0) + S.box(.02, .2, .2, 0):at(-HALF, .2, 0)
  local heart = S.cylinder(.07, .03, 0):place { rz = 90 }:at(HALF, .2, 0) + S.cylinder(.07, .03, 0):place { rz = 90 }:at(-HALF, .2, 0)
  return { kit.clay { shape = roll, color = 0x1f3a26, gloss = .5, cells = 56,
                      paints = { { ends, 0xfbf8ee, soft = .015 }, { heart, 0xff8a5c, soft = .01 } } } }
end

-- A rolled omelette: a soft golden block, its top browned a little, its layers lines at the ends.
function P.omelette()
  local block = S.box(HALF, .16, .21, .06):at(0, .16, 0)
  local top = S.box(HALF + .1, .03, .3, 0):at(0, .33, 0)
  local lines = {}
  for i = 1, 3 do
    lines[#lines + 1] = S.box(.03, .006, .25, 0):at(HALF, .08 * i, 0)
    lines[#lines + 1] = S.box(.03, .006, .25, 0):at(-HALF, .08 * i, 0)
  end
  return { kit.clay { shape = block, color = 0xffd95a, gloss = .45, cells = 56,
                      paints = { { top, 0xf0b040, soft = .04 }, { S.union(0, lines), 0xe9a93a, soft = .008 } } } }
end

-- A block of salmon: orange with pale stripes of fat running across it at a slant.
function P.salmon()
  local block = S.box(HALF, .11, .22, .04):at(0, .11, 0)
  local stripes = {}
  for i = -5, 5 do stripes[#stripes + 1] = S.box(.014, .2, .3, 0):place { i * .11, .11, 0, ry = 28 } end
  return { kit.clay { shape = block, color = 0xff7a3c, gloss = .65, cells = 56,
                      paints = { { S.union(0, stripes), 0xffd8bc, soft = .01 } } } }
end

-- A roll of char siu pork: a glazed red-brown rind, darker at its edges, pale pink at the ends.
function P.chashu()
  local roll = S.cylinder(.21, HALF, .05):place { rz = 90 }:noise(6, .012):at(0, .21, 0)
  local ends = S.box(.03, .25, .25, 0):at(HALF, .21, 0) + S.box(.03, .25, .25, 0):at(-HALF, .21, 0)
  local char = S.union(0, S.box(HALF, .04, .3, 0):at(0, .42, .1), S.box(.04, .3, .3, 0):at(-.2, .21, 0),
                       S.box(.04, .3, .3, 0):at(.25, .21, 0))
  return { kit.clay { shape = roll, color = 0xa8402a, gloss = .7, cells = 56,
                      paints = { { char, 0x6e2416, soft = .05 }, { ends, 0xf2a6a0, soft = .02 } } } }
end

-- A pork cutlet: a flat golden slab of crumbs, bumpy all over. One closed surface, so that its cuts,
-- which keep the mesh's topology, come apart into closed pieces.
function P.cutlet()
  local slab = S.box(HALF, .075, .26, .06):noise(9, .012):at(0, .08, 0)
  local crumbs = {}
  for i = 0, 23 do
    local x, z = -.52 + (i % 8) * .15, -.18 + (i // 8) * .18
    crumbs[#crumbs + 1] = S.sphere(.028):at(x + (i % 3) * .02, .155, z)
  end
  return { kit.clay { shape = slab, color = 0xd99a3e, gloss = .25, cells = 48,
                      paints = { { S.union(0, crumbs), 0xf2c26a, soft = .02 } } } }
end

-- The chopping block: a thick pale wooden board with rounded corners, its top at y = 0.
function P.block()
  local grain = kit.many(0, 6, function(i) return S.box(1.4, .003, .012, 0):at(0, 0, -.6 + i * .24) end)
  return { kit.clay { shape = S.box(1.4, .09, .78, .06):at(0, -.09, 0), color = 0xf0d2a0, gloss = .15, cells = 72,
                      paints = { { grain, 0xd8b07a, soft = .01 } } } }
end

-- The counter the block and the belt stand on, pale wood in planks with a dark front edge, and what
-- stands on it beside the block: a dish of soy sauce with a dab of wasabi, a bamboo mat, a cup of tea.
function P.counter()
  local planks = kit.many(0, 8, function(i) return S.box(8, .004, .012, 0):at(0, -.18, -1.5 + i * .62) end)
  local cup = function(x, z)
    return kit.lathe { profile = { { 0, 0 }, { .12, 0, .02 }, { .15, .22, .015 }, { .13, .22 }, { .11, .04 }, { 0, .04 } },
                       color = 0x6a9a5a, gloss = .6, segments = 32, place = { x, -.18, z } }
  end
  local slats = kit.many(0, 14, function(i) return S.cylinder(.022, .5, .01):place { rx = 90 }:at(-.36 + i * .055, -.16, 0) end)
  return {
    kit.clay { shape = S.box(8, .12, 2.6, .06):at(0, -.3, .9), color = 0xe0b07a, gloss = .2, cells = 96,
               paints = { { planks, 0xc8945c, soft = .01 } } },
    kit.clay { shape = S.box(8, .9, .1, .04):at(0, -1.3, -1.6), color = 0x8a5a32, gloss = .15, cells = 64 },
    kit.box { size = { 16, .1, .14 }, color = 0x6a4226, gloss = .2, place = { 0, -.24, -1.72 } },
    kit.lathe { profile = { { 0, 0 }, { .2, 0, .02 }, { .26, .07, .01 }, { .24, .07 }, { .18, .02 }, { 0, .02 } },
                color = "white", gloss = .7, segments = 32, place = { -2.3, -.18, -.55 } },
    kit.disc { radius = .18, height = .01, color = 0x3a1c10, place = { -2.3, -.155, -.55 } },
    kit.clay { shape = S.ellipsoid(.06, .04, .05):noise(30, .006):at(-2.12, -.12, -.5), color = 0x8ec850, gloss = .3, cells = 24 },
    kit.clay { shape = slats, color = 0xc8b070, gloss = .2, cells = 96, place = { 2.4, 0, .1, ry = 10 } },
    cup(2.3, -.85),
  }
end

-- The wall behind the counter: warm plaster, a dark wooden rail, and a red curtain with a white circle.
function P.wall()
  local curtains = kit.many(0, 3, function(i) return S.box(.9, 1, .05, .02):at(-1.9 + i * 1.9, 3.4, 0) end)
  return {
    kit.box { size = { 28, 10, .4 }, color = 0xffe2b8, gloss = .05, place = { 0, 2.6, .2 } },
    kit.box { size = { 28, .16, .2 }, color = 0x6a4226, gloss = .2, place = { 0, 4.5, 0 } },
    kit.clay { shape = curtains, color = 0xd8463a, gloss = .1, cells = 96,
               paints = { { kit.many(0, 3, function(i) return S.cylinder(.3, .1, 0):place { rx = 90 }:at(-1.9 + i * 1.9, 3.3, -.05) end),
                            0xfff4e8 } } },
  }
end

-- The knife: a broad steel blade along z, centred on the origin with its edge at y = 0, a dark wooden
-- handle towards the viewer.
function P.knife()
  return {
    kit.clay { shape = S.box(.012, .16, .42, .008):at(0, .16, 0), color = 0xdfe6ee, gloss = .9, cells = 64,
               paints = { { S.box(.02, .02, .44, 0):at(0, .01, 0), 0xffffff, soft = .01 } } },
    kit.clay { shape = S.capsule({ 0, .22, -.25 }, { 0, .24, -.62 }, .05, .055), color = 0x4a2a18, gloss = .3, cells = 48 },
  }
end

-- The chef's left hand, fingertips at the origin pointing down onto the food, the palm on its top, the
-- white sleeve further back along -x.
function P.hand()
  local skin = 0xffd2b0
  local fingers = {}
  for i = 0, 3 do
    local z = -.09 + i * .06
    fingers[#fingers + 1] = S.capsule({ -.16, .1, z }, { -.02, .07, z }, .03, .026)
    fingers[#fingers + 1] = S.capsule({ -.02, .07, z }, { .005, .01, z }, .026, .024)
  end
  local palm = S.ellipsoid(.16, .06, .15):at(-.24, .1, 0)
  local thumb = S.capsule({ -.26, .08, .14 }, { -.12, .03, .2 }, .034, .028)
  return {
    kit.clay { shape = S.union(.03, palm, thumb, table.unpack(fingers)), color = skin, gloss = .2, cells = 64,
               material = "minigame/日式料理/hand" },
    kit.clay { shape = S.capsule({ -.4, .12, 0 }, { -.9, .2, 0 }, .13, .15), color = 0xfafafa, gloss = .1, cells = 48 },
  }
end

-- A target line: a row of bold red dashes across the food's top, 0.64 deep, with a white edge.
function P.line()
  local dashes, edges = {}, {}
  for i = 0, 4 do
    dashes[#dashes + 1] = S.box(.02, .012, .045, .008):at(0, .014, -.28 + i * .14)
    edges[#edges + 1] = S.box(.03, .008, .055, .01):at(0, .006, -.28 + i * .14)
  end
  return {
    kit.clay { shape = S.union(0, edges), color = "white", gloss = .2, emit = .5, cells = 96 },
    kit.clay { shape = S.union(0, dashes), color = 0xf0362e, gloss = .2, emit = .55, cells = 96 },
  }
end

-- A plate 1.6 across: white with a blue rim (the belt carries it at a third of that), one lathe.
function P.plate()
  return {
    kit.lathe { profile = { { 0, 0, 0, color = 0xffffff }, { .6, 0, .03, color = 0xffffff }, { .78, .09, .02, color = 0x3a7ad8 }, { .8, .1, .01, color = 0x3a7ad8 },
                            { .74, .11, .01, color = 0x3a7ad8 }, { .6, .04, 0, color = 0xffffff }, { 0, .04, 0, color = 0xffffff } },
                color = "white", gloss = .6, segments = 24 },
  }
end

--- The belt's curve, in the belt's space: it comes from the far right, passes behind the block and
--- leaves on the left. `x` along it.
function P.beltAt(x) return { x, .02, .18 * x + .035 * x * x } end

-- The belt: steel sides and rollers, then the band (its own material, whose stripes scroll), in short
-- straight pieces along the curve.
function P.belt()
  local pieces = {}
  local from, to, n = -9.5, 9, 48
  for i = 0, n - 1 do
    local x0, x1 = from + (to - from) * i / n, from + (to - from) * (i + 1) / n
    local a, b = P.beltAt(x0), P.beltAt(x1)
    local mx, mz = (a[1] + b[1]) / 2, (a[3] + b[3]) / 2
    local dx, dz = b[1] - a[1], b[3] - a[3]
    local len = math.sqrt(dx * dx + dz * dz)
    local yaw = -math.deg(math.atan(dz, dx))
    pieces[#pieces + 1] = kit.box { size = { len + .02, .04, .9 }, place = { mx, 0, mz, ry = yaw },
                                    uv = { u = { .8, 0, 0, 0 }, v = { 0, 0, .8, 0 } }, color = "white",
                                    material = "minigame/日式料理/belt" }
  end
  local rails = {}
  for i = 0, n - 1 do
    local x0, x1 = from + (to - from) * i / n, from + (to - from) * (i + 1) / n
    local a, b = P.beltAt(x0), P.beltAt(x1)
    local dx, dz = b[1] - a[1], b[3] - a[3]
    local len = math.sqrt(dx * dx + dz * dz)
    local nx, nz = -dz / len, dx / len
    for _, s in ipairs { -.48, .48 } do
      rails[#rails + 1] = S.box(len / 2 + .02, .07, .04, .02):place { (a[1] + b[1]) / 2 + nx * s, -.02, (a[3] + b[3]) / 2 + nz * s,
                                                                        ry = -math.deg(math.atan(dz, dx)) }
    end
  end
  return {
    kit.clay { shape = S.union(0, rails), color = 0x9aa6b4, gloss = .7, cells = 160 },
    pieces,
  }
end

return P
