-- The core vocabulary every helper builds on: shapes, parts, placement and mirroring.
--
-- Units are metres; y is up and a model's front faces +z. Shape sizes are radii (half sizes); part
-- sizes (boxes, planes) are full sizes. Colours are palette names or 0xRRGGBB. Placements are
-- {x, y, z, rx =, ry =, rz =, s =}, angles in degrees.
local bake = require "bake"
local palette = require "kit.palette"

local base = {
  shape = bake.shape,
  palette = palette,
}

-- A colour by palette name, or a number as it is.
function base.color(c)
  if type(c) == "string" then
    local v = palette[c]
    if not v then error("no colour '" .. c .. "' in the palette", 3) end
    return v
  end
  return c
end

-- Parts: the same fields as bake.part, but colours may be palette names.
local function colored(make)
  return function(t)
    if t.color then t.color = base.color(t.color) end
    if t.edge then t.edge = base.color(t.edge) end
    if t.paints then
      for _, p in ipairs(t.paints) do p[2] = base.color(p[2]) end
    end
    if t.profile then
      for _, row in ipairs(t.profile) do
        if row.color then row.color = base.color(row.color) end
      end
    end
    return make(t)
  end
end

base.clay = colored(bake.part.clay)
base.box = colored(bake.part.box)
base.lathe = colored(bake.part.lathe)
base.tube = colored(bake.part.tube)
base.ball = colored(bake.part.ball)
base.plane = colored(bake.part.plane)
base.decal = colored(bake.part.decal)
base.stroke = colored(bake.part.stroke)

base.place = bake.place
base.bind = bake.bind

-- A model: parts (and lists of parts) plus skeleton, quality and ao settings.
function base.model(t) return bake.model(t) end

-- Calls make(side) for the right (+x, side 1) and mirrored for the left (side -1).
function base.both(make)
  return { make(1), bake.place({ s = { -1, 1, 1 } }, make(-1)) }
end

-- A short upright cylinder with rounded rims, meshed directly (lids, seats, coins).
function base.disc(t)
  local r, h, e = t.radius, t.height, t.round or 0
  return base.lathe {
    profile = { { 0, 0 }, { r, 0, e }, { r, h, e }, { 0, h } },
    color = t.color, segments = t.segments, place = t.place, gloss = t.gloss, bone = t.bone, material = t.material,
  }
end

-- Points around an ellipse, from angle a to b in degrees (for outlines and arcs).
function base.arc(cx, cy, rx, ry, a, b, n)
  local points = {}
  for i = 0, n do
    local t = math.rad(a + (b - a) * i / n)
    points[#points + 1] = { cx + rx * math.cos(t), cy + ry * math.sin(t) }
  end
  return points
end

-- A closed ellipse outline of n points (the last point is not repeated).
function base.oval(cx, cy, rx, ry, n)
  n = n or 20
  local points = {}
  for i = 0, n - 1 do
    local t = 2 * math.pi * i / n
    points[#points + 1] = { cx + rx * math.cos(t), cy + (ry or rx) * math.sin(t) }
  end
  return points
end

-- n shapes from make(i), joined with a blend radius.
function base.many(blend, n, make)
  local shapes = {}
  for i = 1, n do shapes[i] = make(i) end
  return bake.shape.union(blend, shapes)
end

return base
