-- The stain pictures: soft splashes on a clear ground. Their alpha is where the stain lies, and the
-- clean share counts only that footprint, so a child wipes the splashes and never the empty floor.
local svg = require "kit.ui.svg"

local S = {}

--- One splash: a main blob with a few round drops about it, at (x, y) in a picture of 256 units.
function S.splash(x, y, r, colour, opacity, seed)
  local out = {}
  local function blob(cx, cy, rx, ry)
    out[#out + 1] = string.format('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" fill-opacity="%g"/>',
      cx, cy, rx, ry, svg.hex(colour), opacity)
  end
  blob(x, y, r, r * .78)
  blob(x + r * .55, y - r * .35, r * .55, r * .5)
  blob(x - r * .6, y + r * .3, r * .5, r * .42)
  local a = seed or 0
  for i = 1, 4 do
    a = a + 1.7
    blob(x + math.cos(a) * r * 1.35, y + math.sin(a) * r * 1.2, r * .16, r * .16)
  end
  return table.concat(out)
end

function S.picture(body)
  return { size = { 256, 256 }, svg = svg.document(256, 256, "", body) }
end

-- Where the floor's mud lies, in picture units; the floor step's trash spots stand on them.
S.floorSpots = { { 50, 70 }, { 128, 60 }, { 205, 80 }, { 85, 180 }, { 175, 185 } }

return S
