-- Hotpot's clay pieces, in metres (seen from across the table, so big and bold): the pot of red broth
-- on its burner, a bacon slice, a bone, a plate, the table with the dishes beside the pot, the wall
-- behind it and the floor under it.
local kit = require "kit"
local S = kit.shape

local P = {}

P.POT_RADIUS, P.BROTH_Y = 1.45, .62

-- The pot: a wide round steel pan with two dark handles and a rolled rim, and its broth: red, with rings
-- of chilli oil, tofu, chillies, spring onion and star anise floating between the holes.
function P.pot()
  local function around(n, r, phase, make)
    return kit.many(0, n, function(i)
      local a = i * 2 * math.pi / n + phase
      return make(math.cos(a) * r, math.sin(a) * r, a)
    end)
  end
  local y = P.BROTH_Y + .02
  return {
    kit.lathe { profile = { { 0, .08 }, { 1.38, .1, .1 }, { 1.5, .5, .06 }, { 1.6, .72, .05 }, { 1.5, .74, .03 }, { 1.42, .62, .03 },
                            { 1.3, .2, .05 }, { 0, .2 } }, color = 0x98a4b0, gloss = .75, segments = 64 },
    kit.clay { shape = S.torus(1.6, .05):at(0, .74, 0), color = 0xd4dde6, gloss = .85, cells = 96 },
    kit.clay { shape = S.torus(.16, .05):place { 1.72, .56, 0, rz = 90 } + S.torus(.16, .05):place { -1.72, .56, 0, rz = 90 },
               color = 0x3a2226, gloss = .5, cells = 48 },
    kit.disc { radius = 1.42, height = .04, color = 0xe8553c, round = .02, place = { 0, P.BROTH_Y - .02, 0 } },
    -- Chilli oil: flat darker rings and drops on the broth.
    kit.clay { shape = around(7, .55, .2, function(x, z) return S.cylinder(.11, .014, .01):at(x, P.BROTH_Y - .002, z) end)
                 + around(11, 1.05, .5, function(x, z) return S.cylinder(.065, .014, .01):at(x, P.BROTH_Y - .002, z) end),
               color = 0xc8321e, gloss = .9, cells = 96 },
    -- Tofu and chillies, between the holes.
    kit.clay { shape = around(5, 1.22, .3, function(x, z) return S.box(.09, .06, .09, .02):at(x, y, z) end),
               color = 0xfff3d6, cells = 88 },
    kit.clay { shape = around(5, 1.2, .9, function(x, z) return S.ellipsoid(.13, .05, .055):at(x, y, z) end),
               color = 0xb8241c, gloss = .6, cells = 88 },
    -- Spring onion rings and star anise.
    kit.clay { shape = around(9, .62, .1, function(x, z) return S.torus(.05, .017):at(x, y - .005, z) end)
                 + around(6, 1.3, 1.5, function(x, z) return S.torus(.045, .016):at(x, y - .005, z) end),
               color = "green", gloss = .4, cells = 96 },
    kit.clay { shape = around(3, .45, 2.2, function(x, z)
                 return kit.many(0, 5, function(k)
                   local b = k * 2 * math.pi / 5
                   return S.ellipsoid(.05, .02, .02):place { x + math.cos(b) * .04, y, z + math.sin(b) * .04, ry = -math.deg(b) }
                 end)
               end), color = 0x8a4a2a, gloss = .3, cells = 72 },
  }
end

-- The burner under the pot.
function P.burner()
  return {
    kit.lathe { profile = { { 0, 0 }, { 1.1, 0, .06 }, { 1.15, .12, .04 }, { 1.0, .14 }, { 0, .14 } }, color = 0x6b7c8c,
                gloss = .4, segments = 48 },
  }
end

-- A bacon slice 0.42 long: a wavy strip, pink meat with white fat bands.
function P.bacon()
  local strip = S.worm { { -.2, .02, 0, .035 }, { -.1, .05, .02, .04 }, { 0, .02, -.02, .045 }, { .1, .05, .02, .04 },
                         { .2, .02, 0, .035 } }
  local slab = S.union(.02, strip, S.box(.2, .02, .07, .02):at(0, .035, 0))
  return {
    kit.clay { shape = slab, color = 0xf07a7a, gloss = .35, cells = 56,
               paints = { { S.box(.3, .1, .018, .01):at(0, .03, .03), 0xfff0e6, soft = .01 },
                          { S.box(.3, .1, .014, .01):at(0, .03, -.035), 0xfff0e6, soft = .01 } } },
  }
end

-- A bone 0.44 long: a shaft with two round knobs at each end.
function P.bone()
  local knobs = S.sphere(.06):at(-.2, .05, .04) + S.sphere(.06):at(-.2, .05, -.04) + S.sphere(.06):at(.2, .05, .04)
    + S.sphere(.06):at(.2, .05, -.04)
  return {
    kit.clay { shape = S.union(.03, S.capsule({ -.18, .05, 0 }, { .18, .05, 0 }, .035, .035), knobs), color = 0xfff6e0,
               gloss = .4, cells = 56 },
  }
end

-- A plate 1.2 across, white with a blue rim and a thin blue ring inside it.
function P.plate()
  return {
    kit.lathe { profile = { { 0, 0 }, { .5, 0, .02 }, { .6, .07, .015 }, { .56, .08 }, { .46, .03 }, { 0, .03 } },
                color = "white", gloss = .6, segments = 48 },
    kit.clay { shape = S.torus(.56, .022):at(0, .075, 0), color = "blue", cells = 48 },
    kit.clay { shape = S.torus(.44, .008):at(0, .032, 0), color = "blue", cells = 64 },
  }
end

-- The table the pot stands on, 9.2 by 8.4, with a teal and white checked cloth under the pot and the
-- plates; it stands on the room's floor, 2.6 below its top. Each player's copy has its own (the second
-- copy's stands 10 aside, clear of this one).
function P.table()
  local planks = kit.many(0, 5, function(i) return S.box(4.6, .02, .03, .01):at(0, .001, -3.2 + i * 1.6) end)
  local legs = kit.many(0, 4, function(i)
    local x, z = (i % 2 == 0) and -4.1 or 4.1, (i < 2) and -3.7 or 3.7
    return S.cylinder(.16, 1.3, .05):at(x, -1.5, z)
  end)
  return {
    kit.clay { shape = S.box(4.6, .2, 4.2, .12):at(0, -.2, 0), color = "wood", gloss = .15, cells = 96,
               paints = { { planks, "darkWood", soft = .02 } } },
    kit.clay { shape = legs, color = "darkWood", gloss = .15, cells = 64 },
    kit.plane { size = { 7.4, 5.6 }, step = .5, color = "white", material = "minigame/火锅/cloth",
                uv = { u = { .8, 0, 0, 0 }, v = { 0, .8, 0, 0 } }, place = { 0, .004, .6, rx = -90 } },
  }
end

-- The warm wall far behind the table.
function P.wall()
  return { kit.clay { shape = S.box(24, 8, .3, .1):at(0, 3.8, -8.5), color = 0xffd9a8, gloss = .05, cells = 64 } }
end

-- The room's floor under both tables, 44 by 28.
function P.floor()
  return { kit.plane { size = { 44, 28 }, step = 2, color = "white", material = "room/floor",
                       uv = { u = { .36, 0, 0, 0 }, v = { 0, .36, 0, 0 } }, place = { 0, 0, 0, rx = -90 } } }
end

-- A bowl 0.7 across with what it holds, for the table beside the pot.
local function bowl(color, heap)
  return {
    kit.lathe { profile = { { 0, 0 }, { .2, 0, .02 }, { .34, .16, .03 }, { .36, .24, .015 }, { .32, .24 }, { .3, .17, .03 }, { 0, .08 } },
                color = color, gloss = .6, segments = 40 },
    heap,
  }
end

-- What waits beside the pot: a bowl of greens, one of mushrooms, one of fish balls, a sauce dish and a
-- pair of chopsticks.
function P.sides()
  local greens = kit.clay { shape = kit.many(.03, 7, function(i)
    local a = i * 0.9
    return S.ellipsoid(.16, .04, .09):place { math.cos(a) * .12, .2 + (i % 3) * .03, math.sin(a) * .12, ry = math.deg(a) + 40, rz = 20 }
  end), color = "leaf", gloss = .35, cells = 72 }
  local caps = kit.clay { shape = kit.many(0, 6, function(i)
    local a = i * 1.05
    return S.ellipsoid(.09, .05, .09):at(math.cos(a) * .14, .24 + (i % 2) * .03, math.sin(a) * .14)
  end), color = 0x9a5a34, gloss = .4, cells = 72 }
  local balls = kit.clay { shape = kit.many(0, 7, function(i)
    local a = i * .9
    local r = i == 0 and 0 or .15
    return S.sphere(.075):at(math.cos(a) * r, .22 + (i == 0 and .06 or 0), math.sin(a) * r)
  end), color = "white", gloss = .5, cells = 72 }
  return {
    kit.place({ 3.1, 0, -.5 }, bowl("teal", greens)),
    kit.place({ -3.1, 0, -.5 }, bowl("yellow", caps)),
    kit.place({ 3.1, 0, 1.3 }, bowl("coral", balls)),
    kit.lathe { profile = { { 0, 0 }, { .16, 0, .01 }, { .22, .06, .01 }, { .2, .07 }, { 0, .03 } }, color = "white", gloss = .6,
                segments = 32, place = { -3.1, 0, 1.3 } },
    kit.disc { radius = .16, height = .012, color = 0x6a3a22, gloss = .9, place = { -3.1, .035, 1.3 } },
    kit.clay { shape = S.capsule({ -3.7, .035, .5 }, { -2.7, .035, .25 }, .032, .022)
                 + S.capsule({ -3.7, .035, .62 }, { -2.7, .035, .42 }, .032, .022), color = "red", gloss = .5, cells = 64 },
  }
end

return P
