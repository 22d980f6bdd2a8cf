-- A closed dining room: papered walls over a panelled dado, a tiled floor, an arched door, a window on
-- a sunny view, the counter under a striped awning, plants, a clock, pictures and bunting.
--
-- Pieces face +z and stand on y = 0, in the room's own units (a room unit is 0.87 m: see room.scale);
-- a scene places them against the walls. Surface patterns are textures (content/room/*.tex.lua) through
-- materials, mapped with planar coordinates so they repeat.
local kit = require "kit.base"
local S = kit.shape

local room = {}

-- One room unit in metres: the room is drawn at the size that suits a 1.26-high cast, and the game's
-- cast is 1.1 high.
room.scale = 1.1 / 1.26

local cream, coral, rail = 0xfff2da, 0xf08a5c, 0xffe2b4

local function placed(t, parts)
  if t and t.place then return kit.place(t.place, parts) end
  return parts
end

local function box(at, w, h, d, round, color, t)
  t = t or {}
  return kit.box { size = { w, h, d }, round = round, color = color, step = t.step, gloss = t.gloss, emit = t.emit,
                   place = at }
end

local function ball(at, rx, ry, rz, color, t)
  t = t or {}
  return kit.ball { radii = { rx, ry, rz }, color = color, gloss = t.gloss, segments = t.segments, place = at }
end

-- The dado: a cream board with framed panels, a coral rail on top and a skirting board, `length` long.
function room.panelling(t)
  local len = t.length
  local parts = {
    box({ 0, .4, .02 }, len, .8, .04, .01, cream, { step = .27 }),
    box({ 0, .83, .04 }, len, .09, .14, .035, coral, { step = .6 }),
    box({ 0, .07, .04 }, len, .16, .11, .03, coral, { step = .4 }),
  }
  for x = -len / 2 + .42, len / 2 - .3, .7 do parts[#parts + 1] = box({ x, .47, .045 }, .52, .44, .04, .02, rail) end
  return placed(t, parts)
end

-- A wall of paper from the dado up: `size` {width, height}, its lower edge at y = .8.
function room.wall(t)
  local w, h = t.size[1], t.size[2]
  return placed(t, kit.plane { size = { w, h }, step = .4, color = "white", material = t.material or "room/wallpaper",
                               uv = { u = { 1.5, 0, 0, 0 }, v = { 0, -1.5, 0, 0 } }, place = { 0, .8 + h / 2, 0 } })
end

-- The floor: `size` {x, z} of tiles, facing up.
function room.floor(t)
  return placed(t, kit.plane { size = t.size, step = .3, color = "white", material = t.material or "room/floor",
                               uv = { u = { .72, 0, 0, 0 }, v = { 0, .72, 0, 0 } }, place = { 0, 0, 0, rx = -90 } })
end

-- An arched door with a porthole, a brass knob and a mat before it: the frame and mat, and the leaf, which
-- a scene may hang on its own hinge (the leaf's left edge, at x = -0.53) to swing it open.
local function doorArch(w, h)
  local p = kit.arc(0, h, w, w, 0, 180, 14)
  p[#p + 1] = { -w, -.1 }
  p[#p + 1] = { w, -.1 }
  return p
end

function room.door_frame()
  return {
    kit.clay { shape = S.extrude(doorArch(.6, 1.42), .15, .05):cut(S.extrude(doorArch(.52, 1.42), 1, 0), .04),
               color = "white", error = .004 },
    box({ 0, .012, .62 }, 1.15, .03, .66, .015, 0x4fb8a0, { step = .3 }),
    box({ 0, .018, .62 }, .95, .03, .48, .015, 0x7ad6b8, { step = .3 }),
  }
end

function room.door_leaf()
  return {
    kit.clay { shape = S.extrude(doorArch(.53, 1.42), .11, .01):cut(S.box(.15, .27, .04, .04):at(.21, .48, .125):mirror(), .02),
               color = "coral", error = .003, gloss = .3, cells = 96 },
    kit.lathe { profile = { { .33, 0 }, { .33, .06, .03 }, { .25, .06, .03 }, { .25, .025, color = 0xa8e4ff }, { 0, .025 } },
                color = "white", gloss = .7, segments = 28, place = { 0, 1.36, .1, rx = 90 } },
    kit.tube { path = { { -.13, 1.36, .13 }, { .02, 1.51, .13 } }, radius = .018, color = "white", emit = 1 },
    ball({ .4, .9, .17 }, .06, .06, .06, "yellow", { gloss = 1 }),
  }
end

function room.door()
  local parts = room.door_frame()
  for _, p in ipairs(room.door_leaf()) do parts[#parts + 1] = p end
  return parts
end

-- A window on the sunny view, with a curtain rod and yellow curtains tied back in red.
function room.window()
  local parts = {
    box({ 0, 0, .08 }, 1.55, .1, .26, .04, "white"),
    box({ 0, 1.2, .04 }, 1.38, .1, .1, .03, "white"),
    box({ 0, .6, .03 }, .055, 1.2, .06, .02, "white"),
    box({ 0, .62, .03 }, 1.25, .055, .06, .02, "white"),
    kit.tube { path = { { -.98, 1.34, .14 }, { .98, 1.34, .14 } }, radius = .028, color = "darkWood" },
    kit.plane { size = { 1.26, 1.2 }, step = 2, color = "white", emit = 1, material = "room/view",
                uv = { u = { .78, 0, 0, .5 }, v = { 0, .82, 0, .5 } }, place = { 0, .6, .012 } },
  }
  parts[#parts + 1] = kit.both(function()
    return {
      box({ .64, .6, .04 }, .1, 1.2, .1, .03, "white"),
      ball({ 1, 1.34, .14 }, .06, .06, .06, "yellow", { gloss = .7 }),
      kit.clay {
        shape = kit.many(.02, 4, function(i)
          local x = .93 - (i - 1) * .125
          return S.worm { { x, 1.3, .15, .07 }, { x + (i - 1) * .022, .9, .15, .068 }, { .88 - (i - 1) * .04, .5, .15, .04 },
                          { .93 - (i - 1) * .065, .12, .15, .055 } }
        end),
        color = 0xffcf4a, cells = 64, error = .004, paints = { { S.box(1, .035, 1):at(0, .5, 0), "red" } },
      },
    }
  end)
  return parts
end

-- A jar with a white lid and label.
local function jar(at, color, h)
  return kit.place(at, {
    kit.lathe { profile = { { 0, 0 }, { .1, 0, .03 }, { .1, h, .03 }, { .07, h + .01 } }, color = color, segments = 14, gloss = .7 },
    kit.disc { radius = .088, height = .05, round = .018, color = "white", segments = 14, place = { 0, h, 0 } },
    ball({ 0, h * .5, .094 }, .05, .046, .02, "white", { segments = 12 }),
  })
end

-- The kitchen hatch above the counter: posts, a red and white awning with scalloped edge, a shelf of
-- jars, plates and a teal pot, and tiles behind.
function room.hatch()
  local parts = {
    box({ 0, 1.36, .13 }, 3, .06, .26, .025, "wood", { step = .2 }),
    kit.plane { size = { 3, 1.4 }, step = .14, color = "white", material = "room/tiles",
                uv = { u = { 2.6, 0, 0, 0 }, v = { 0, 2.6, 0, 0 } }, place = { 0, 1.55, .015 } },
    kit.disc { radius = .16, height = .19, round = .04, color = "teal", gloss = .6, segments = 16, place = { 1.13, 1.39, .14 } },
    ball({ 1.13, 1.58, .14 }, .165, .055, .165, 0x7adfd4),
    ball({ 1.13, 1.65, .14 }, .035, .035, .035, "yellow"),
    kit.both(function() return box({ 1.55, 1.5, .05 }, .12, 1.4, .14, .04, "wood") end),
  }
  for i = -4, 4 do
    local c = i % 2 == 0 and "red" or "white"
    parts[#parts + 1] = box({ i * .38, 2.3, .24, rx = 40 }, .385, .05, .66, .02, c)
    parts[#parts + 1] = kit.lathe {
      profile = { { 0, -.02 }, { .19, -.02, .012 }, { .19, .02, .012 }, { 0, .02 } }, color = c, segments = 20,
      place = { i * .38, 2.085, .47, rx = -90, s = { 1, 1, .75 } },
    }
  end
  for i, c in ipairs { 0xff8a3c, 0x8ad04c, 0xf2504c } do parts[#parts + 1] = jar({ -1.5 + i * .27, 1.39, .14 }, c, .18 + i % 2 * .08) end
  for i = 0, 3 do
    parts[#parts + 1] = kit.lathe { profile = { { .07, 0 }, { .15, .035, .01 }, { .13, .045 }, { 0, .03 } },
                                    color = i % 2 == 0 and "white" or "blue", segments = 14, place = { .62, 1.39 + i * .04, .14 } }
  end
  return parts
end

-- The counter: coral drawers with round knobs under a wooden top, and a blue till on it.
function room.counter()
  local parts = {
    box({ 0, .36, 0 }, 3.1, .72, .62, .05, 0xf2604c, { step = .25 }),
    box({ 0, .755, 0 }, 3.3, .1, .84, .045, 0xd98e4e, { step = .16, gloss = .35 }),
    box({ 0, .05, .01 }, 3.14, .1, .66, .03, 0xc8443a),
  }
  for i = -2, 2 do
    parts[#parts + 1] = box({ i * .59, .4, .31 }, .47, .44, .05, .024, 0xfff0d8)
    parts[#parts + 1] = ball({ i * .59, .4, .335 }, .07, .07, .02, i % 2 == 0 and "yellow" or "teal", { gloss = .5 })
  end
  local till = {
    box({ 0, .08, 0 }, .52, .16, .44, .04, 0x2f9ad8, { gloss = .5 }),
    box({ 0, .2, -.02, rx = 22 }, .46, .18, .36, .05, 0x5cc0f4, { gloss = .5 }),
    box({ 0, .41, -.14 }, .32, .17, .08, .03, 0x2f9ad8),
    box({ 0, .41, -.1 }, .24, .1, .02, .01, 0xd8ffc8, { emit = .6 }),
  }
  for i = 0, 5 do
    till[#till + 1] = ball({ (i % 3 - 1) * .12, .3 - (i // 3) * .04, (i // 3) * .1 }, .04, .028, .04, i == 5 and "red" or "white", { segments = 8 })
  end
  parts[#parts + 1] = kit.place({ 1.15, .8, 0, ry = -10 }, till)
  return parts
end

-- A potted plant: an orange pot and eleven leaves turning round a golden angle.
function room.plant()
  local parts = {
    kit.lathe { profile = { { .15, 0 }, { .22, .3 }, { .25, .3, .012 }, { .25, .39, .02 }, { .2, .39, .01 },
                            { .2, .35, color = 0x6a4028 }, { 0, .35 } }, color = 0xf08a4c, segments = 18 },
  }
  for i = 1, 11 do
    local l = .5 - i * .012
    local c = i / 11
    local leaf = math.floor(0x35 + (0x8a - 0x35) * c) * 0x10000 + math.floor(0xa8 + (0xde - 0xa8) * c) * 0x100 +
      math.floor(0x4c + (0x54 - 0x4c) * c)
    parts[#parts + 1] = kit.place({ 0, .36, 0, ry = i * 137.5, rx = 56 - i * 4.6 }, {
      kit.tube { path = { { 0, 0, 0 }, { 0, l * .7, 0 } }, radius = .014, color = 0x48a040, segments = 5 },
      ball({ 0, l + .04 + i * .012, .02, rx = 16 }, .13, .25, .025, leaf, { gloss = .35, segments = 12 }),
    })
  end
  return parts
end

-- A small blue vase with two flowers, for a table.
function room.vase()
  local parts = {
    kit.lathe { profile = { { .03, 0 }, { .07, .05, .04 }, { .025, .14, .02 }, { .04, .18 } }, color = "blue", segments = 12, gloss = .8 },
  }
  for _, k in ipairs { -1, 1 } do
    local petals = {}
    for i = 1, 6 do
      petals[#petals + 1] = ball({ .042 * math.sin(math.rad(i * 60)), 0, .042 * math.cos(math.rad(i * 60)) }, .026, .012, .026,
                                 k > 0 and "yellow" or "white", { segments = 8 })
    end
    petals[#petals + 1] = ball({ 0, 0, 0 }, .024, .024, .024, 0xff9a20, { segments = 8 })
    parts[#parts + 1] = kit.place({ 0, .14, 0, rz = k * 18, rx = 8 }, {
      kit.tube { path = { { 0, 0, 0 }, { 0, .14, 0 } }, radius = .007, color = "green", segments = 4 },
      kit.place({ 0, .17, 0, rx = 50 }, petals),
    })
  end
  return parts
end

-- A wall clock in an orange case.
function room.clock()
  local parts = {
    kit.lathe { profile = { { .29, 0 }, { .29, .08, .035 }, { .22, .08, .02 }, { .22, .05, color = "white" }, { 0, .05 } },
                color = 0xff9a3c, gloss = .5, segments = 28, place = { 0, 0, 0, rx = 90 } },
    kit.tube { path = { { 0, 0, .065 }, { .1, .1, .065 } }, radius = .013, color = "ink" },
    kit.tube { path = { { 0, 0, .065 }, { -.085, .045, .065 } }, radius = .016, color = "red" },
  }
  for i = 1, 12 do
    parts[#parts + 1] = ball({ .18 * math.sin(math.rad(i * 30)), .18 * math.cos(math.rad(i * 30)), .052 }, .014, .014, .006, "ink", { segments = 6 })
  end
  return parts
end

-- A wooden frame around a picture (a texture made from a model's icon, or any material).
function room.frame(t)
  local parts = {
    kit.plane { size = { .64, .64 }, step = 1, color = "white", emit = .7, material = t.material,
                uv = { u = { 1.56, 0, 0, .5 }, v = { 0, 1.56, 0, .5 } }, place = { 0, 0, .02 } },
    kit.both(function() return box({ .33, 0, .03 }, .07, .72, .07, .025, "wood") end),
  }
  for _, y in ipairs { -1, 1 } do parts[#parts + 1] = box({ 0, y * .33, .03 }, .72, .07, .07, .025, "wood") end
  return placed(t, parts)
end

-- A string of bunting, sagging between two nails.
function room.bunting()
  local colors = { "red", "yellow", "blue", 0xff8fb4, "green" }
  local path, parts = {}, {}
  for i = 0, 10 do
    local x = i / 5 - 1
    path[#path + 1] = { x * 1.5, .22 * x * x, .06 }
    if i > 0 and i < 10 then
      parts[#parts + 1] = kit.clay {
        shape = S.extrude({ { -.1, 0 }, { .1, 0 }, { 0, -.21 } }, .018, .016):place { x * 1.5, .22 * x * x - .02, .06, rz = x * 16 },
        color = colors[i % 5 + 1], cells = 24, error = .004,
      }
    end
  end
  parts[#parts + 1] = kit.tube { path = path, radius = .01, color = "white", segments = 4 }
  return parts
end

-- A round teal rug.
function room.rug(t)
  local r = (t and t.radius) or 1.42
  return kit.lathe {
    profile = { { r, 0 }, { r, .016, .006 }, { r - .1, .016, color = 0xfff6e0 }, { r - .16, .016, color = 0x7fd0d8 },
                { r * .55, .016 }, { 0, .016 } },
    color = 0x4fb4c8, segments = 56, gloss = 0,
  }
end

return room
