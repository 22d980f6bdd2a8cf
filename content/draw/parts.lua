-- The capsule machine's pieces, in metres: a red cabinet 0.9 wide on a wooden plinth, with a chute
-- whose mouth is dark, a coin slot and a yellow band; a cage of white hoops under a yellow cap, full of
-- capsules; a white crank on the front that the draw turns. A capsule is 0.24 across, a coloured top on a
-- cream bottom.
local kit = require "kit"
local S = kit.shape

local M = {}

M.capsuleColours = { "red", "teal", "yellow" }
M.capsuleRadius = .12

function M.cabinet()
  return {
    kit.clay { shape = S.box(.45, .36, .34, .09), color = "red", cells = 56, gloss = .35,
               paints = { { S.box(.6, .035, .6):at(0, .2, 0), "yellow" } }, place = { 0, .46, 0 } },
    -- The chute: a dark mouth in a cream rim, low on the front.
    kit.box { size = { .34, .24, .06 }, round = .05, color = "cream", place = { 0, .3, .33 } },
    kit.box { size = { .26, .16, .05 }, round = .04, color = 0x5a2e34, place = { 0, .3, .35 } },
    -- The coin slot above it, on the right.
    kit.box { size = { .12, .12, .04 }, round = .03, color = "yellow", place = { .26, .62, .34 } },
    kit.box { size = { .02, .08, .03 }, round = .01, color = "ink", place = { .26, .62, .36 } },
    -- Feet and the top rim the cage stands on.
    kit.box { size = { .98, .1, .76 }, round = .05, color = "darkWood", place = { 0, .05, 0 } },
    kit.disc { radius = .44, height = .06, color = "yellow", place = { 0, .84, 0 } },
  }
end

function M.cage()
  local parts = {}
  -- Four hoops crossing over the top, a ring round the middle and the cap.
  for i = 0, 3 do
    local a = math.rad(i * 45)
    local path = {}
    for k = 0, 12 do
      local t = math.rad(k * 15)
      local r, y = .42 * math.cos(t), .42 * math.sin(t)
      path[#path + 1] = { r * math.cos(a), y, r * math.sin(a) }
    end
    local back = {}
    for k = 12, 0, -1 do local p = path[k + 1]; back[#back + 1] = { -p[1], p[2], -p[3] } end
    for k = 2, #back do path[#path + 1] = back[k] end
    parts[#parts + 1] = kit.tube { path = path, radius = .018, color = "white", place = { 0, .87, 0 } }
  end
  local ring = {}
  for k = 0, 24 do local t = math.rad(k * 15); ring[#ring + 1] = { .42 * math.cos(t), 0, .42 * math.sin(t) } end
  parts[#parts + 1] = kit.tube { path = ring, radius = .02, color = "white", place = { 0, .9, 0 } }
  parts[#parts + 1] = kit.clay { shape = S.ellipsoid(.16, .1, .16), color = "yellow", cells = 32, place = { 0, 1.3, 0 } }
  parts[#parts + 1] = kit.ball { radius = .05, color = "red", place = { 0, 1.41, 0 } }
  return parts
end

--- A capsule at `at`: a coloured top half over a cream bottom half, tilted by `tilt` degrees.
function M.capsule(colour, at, tilt, r)
  r = r or M.capsuleRadius
  return kit.clay {
    shape = S.sphere(r), color = "cream", cells = 28,
    paints = { { S.half({ 0, -1, 0 }, 0), colour } },
    place = { at[1], at[2], at[3], rz = tilt or 0, rx = (tilt or 0) * .6 },
  }
end

--- The heap of capsules inside the cage.
function M.pile()
  local parts, n = {}, 0
  for layer = 0, 2 do
    local count = ({ 7, 6, 4 })[layer + 1]
    local radius = ({ .26, .2, .1 })[layer + 1]
    for i = 0, count - 1 do
      n = n + 1
      local a = math.rad(i * 360 / count + layer * 25)
      local colour = M.capsuleColours[n % 3 + 1]
      parts[#parts + 1] = M.capsule(colour, { radius * math.cos(a), layer * .17, radius * math.sin(a) }, n * 37 % 90, .1)
    end
  end
  return parts
end

function M.crank()
  return {
    kit.disc { radius = .13, height = .05, color = "white", place = { 0, 0, 0, rx = 90 } },
    kit.box { size = { .3, .06, .04 }, round = .03, color = "white", place = { 0, 0, .04 } },
    kit.ball { radius = .05, color = "yellow", place = { .14, 0, .07 } },
    kit.ball { radius = .035, color = "red", place = { 0, 0, .05 } },
  }
end

--- Half a capsule, its rim at y = 0: the top (coloured, up) or the bottom (cream, down).
function M.half(colour, top)
  local r = M.capsuleRadius
  return kit.clay { shape = S.sphere(r):clip(S.half({ 0, top and -1 or 1, 0 }, 0), .004), color = colour, cells = 36,
                    paints = { { S.cylinder(r * 1.05, .012, 0):at(0, top and .012 or -.012, 0), "white" } } }
end

return M
