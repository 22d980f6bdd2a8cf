-- Faces: eyes, mouth and blush are thin layers drawn in the head's front plane and projected onto
-- its shape along -z. Each layer sits .0022 above the one below, so they stack without fighting.
-- Expressions are blend shapes of the same layers: "blink" folds every layer of the eye into a closed
-- lid, "joy" bends the eyes into happy arcs and opens the mouth wide, "calm" closes the mouth into a
-- small smile.
local kit = require "kit.base"

local face = {}

local POINTS = 20  -- every eye layer has as many points, so each can fold onto the lid line

local function layer(onto, outline, color, n, look)
  look = look or {}
  return kit.decal {
    onto = onto, outline = outline, color = color, layer = n, emit = look.emit, gloss = look.gloss or 0,
    edge = look.edge, targets = look.targets,
  }
end

-- The outline pressed flat onto a line through y that bends by `bend` in the middle (down for a
-- resting lid, up for a happy arc).
local function lid(outline, cx, rx, y, squeeze, bend, thickness)
  local out = {}
  for i, p in ipairs(outline) do
    local u = (p[1] - cx) / rx
    out[i] = { cx + (p[1] - cx) * squeeze, y + (bend or -.014) * (1 - u * u) + (p[2] - y) * (thickness or .05) }
  end
  return out
end

-- The outline moved by (dx, dy).
local function moved(outline, dx, dy)
  local out = {}
  for i, p in ipairs(outline) do out[i] = { p[1] + dx, p[2] + dy } end
  return out
end

-- The outline shrunk to a point on the lid, so it vanishes while the eye is closed.
local function gone(outline, x, y)
  local out = {}
  for i, p in ipairs(outline) do out[i] = { x + (p[1] - x) * .01, y + (p[2] - y) * .01 } end
  return out
end

-- eyes{onto = head shape, x = .155, y = -.01, size = 1, iris = colour, lashes = true, brow = colour}
-- Eyes look a little to the side of the light: both highlights sit up and to the left.
function face.eyes(t)
  local onto, k = t.onto, t.size or 1
  local ex, ey = t.x or .155, t.y or -.01
  local parts = {}
  for _, side in ipairs { 1, -1 } do
    local x = side * ex
    local ix = x - side * .008 * k  -- the dark of the eye sits towards the nose
    local lidY = ey - .02 * k
    local rx = .055 * k
    local white = kit.oval(x, ey, .066 * k, .080 * k, POINTS)
    local ink = kit.oval(ix, ey - .002, rx, .070 * k, POINTS)
    local closedInk = lid(ink, ix, rx, lidY, 1)
    local arcY = ey - .03 * k  -- the happy arc's ends
    local iris = kit.oval(ix, ey - .030 * k, .037 * k, .032 * k, POINTS)
    local pupil = kit.oval(ix, ey - .002, .031 * k, .038 * k, POINTS)
    local glint = kit.oval(ix - .018 * k, ey + .028 * k, .020 * k, .020 * k, POINTS)
    local spark = kit.oval(ix + .022 * k, ey - .028 * k, .009 * k, .009 * k, 12)
    local shut = function(outline) return { blink = gone(outline, ix, lidY), joy = gone(outline, ix, arcY) } end
    parts[#parts + 1] = {
      layer(onto, white, "white", 1, { emit = .7, targets = {
        blink = lid(white, ix, .066 * k, lidY, .8), joy = lid(white, ix, .066 * k, arcY, .75, .045 * k, .1) } }),
      layer(onto, ink, "ink", 2, { targets = { blink = closedInk, joy = lid(ink, ix, rx, arcY, .95, .05 * k, .14) } }),
      layer(onto, iris, t.iris or 0x9a5a32, 3, { emit = .4, targets = shut(iris) }),
      layer(onto, pupil, "ink", 4, { targets = shut(pupil) }),
      layer(onto, glint, "white", 5, { emit = 1, targets = shut(glint) }),
      layer(onto, spark, "white", 5, { emit = 1, targets = shut(spark) }),
    }
    if t.lashes then
      for _, a in ipairs { 22, 46 } do
        local c, s = math.cos(math.rad(a)), math.sin(math.rad(a))
        local path = { { side * (ex + .048 * c), ey + .066 * s }, { side * (ex + .084 * c), ey + .1 * s + .006 } }
        local down = {}
        for i, p in ipairs(path) do down[i] = { p[1], lidY - .004 - (p[2] - ey) * .25 } end
        parts[#parts + 1] = kit.stroke {
          onto = onto, path = path, radius = .0065, color = "ink", gloss = 0,
          targets = { blink = down, joy = moved(path, 0, -.035 * k) },
        }
      end
    end
    if t.brow then
      parts[#parts + 1] = kit.stroke {
        onto = onto, path = kit.arc(x, ey + .085 * k, .052, .036, 50, 130, 4), radius = .009, color = t.brow, gloss = 0,
      }
    end
  end
  return parts
end

-- The outline stretched in y about `y` by `by`.
local function taller(outline, y, by)
  local out = {}
  for i, p in ipairs(outline) do out[i] = { p[1], y + (p[2] - y) * by } end
  return out
end

-- mouth{onto = shape, y = -.135, width = .068, height = .075}: an open smile with a tongue.
function face.mouth(t)
  local my, w, h = t.y or -.135, t.width or .068, t.height or .075
  local outline = kit.arc(0, my, w, h, 180, 360, 12)
  -- The top lip bows down a little.
  for _, p in ipairs(kit.arc(0, my, w, -.008, 30, 150, 4)) do outline[#outline + 1] = p end
  local tongue = kit.oval(0, my - h * .68, w * .56, h * .27, 16)
  -- Calm: the mouth closes into a thin smile; the tongue goes with it.
  local smile = lid(outline, 0, w, my + .004, .85, -.03, .08)
  return {
    layer(t.onto, outline, 0x8e2630, 1, { targets = { joy = taller(outline, my, 1.25), calm = smile } }),
    layer(t.onto, tongue, 0xff7f88, 2, { targets = { joy = taller(tongue, my, 1.25), calm = gone(tongue, 0, my - .02) } }),
  }
end

-- blush{onto = shape, x = .245, y = -.115, color = ..., skin = ...}: cheeks that fade into the skin.
function face.blush(t)
  local parts = {}
  for _, side in ipairs { 1, -1 } do
    parts[#parts + 1] = layer(t.onto, kit.oval(side * (t.x or .245), t.y or -.115, .062, .044, 20),
      t.color or "blush", 0, { edge = t.skin })
  end
  return parts
end

return face
