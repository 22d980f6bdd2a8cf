-- Kitchen things: pots, pans and tools, in metres.
local kit = require "kit.base"

local kitchen = {}

-- pot{width = .28, color = ..., base = ..., lid = true}: a round pot with a rolled rim, two handles and a lid;
-- `base` colours its bottom, `band` the band round its middle (cream), `handle` its handles (dark wood).
function kitchen.pot(t)
  t = t or {}
  local w = t.width or .28
  local r, h = w * .42, w * .55
  local color = t.color or "red"
  local parts = {
    kit.lathe {
      profile = {
        { 0, 0 }, { r * .9, 0, .01 }, { r, .03, .02, color = color },
        { r, h * .62, color = t.band or "cream" }, { r, h * .72, color = color }, { r, h - .012, .008 }, { r + .008, h, .006 }, { r - .006, h + .002, .004 }, { r - .008, h - .02 },
        { r - .008, .03, .02 }, { 0, .03 },
      },
      color = t.base or 0xc23a32, segments = 36, gloss = .55,
    },
    kit.both(function()
      return kit.tube {
        path = { { r - .005, h * .78, -.035 }, { r + .03, h * .8, -.03 }, { r + .036, h * .82, 0 },
                 { r + .03, h * .8, .03 }, { r - .005, h * .78, .035 } },
        radius = .009, color = t.handle or "darkWood", gloss = .4,
      }
    end),
  }
  if t.lid ~= false then
    parts[#parts + 1] = kit.lathe {
      profile = { { 0, h - .004 }, { r + .004, h - .004 }, { r + .006, h + .004, .004 }, { r * .6, h + .03, .02 },
                  { .018, h + .036 }, { 0, h + .036 } },
      color = color, segments = 36, gloss = .55,
    }
    parts[#parts + 1] = kit.ball { radii = { .022, .016, .022 }, color = "yellow", gloss = .7, place = { 0, h + .048, 0 } }
  end
  if t.place then return kit.place(t.place, parts) end
  return parts
end

-- board{}: a wooden cutting board, 42 cm by 28 cm, with a handle and a groove round its top.
function kitchen.board(t)
  t = t or {}
  local S = kit.shape
  local body = S.box(.21, .0125, .14, .012):at(0, .0125, 0)
    + S.box(.045, .0125, .045, .012):at(.245, .0125, 0)
  local hole = S.cylinder(.016, .05, 0):at(.255, .0125, 0)
  local parts = {
    kit.clay { shape = body:cut(hole, .006), color = "wood", gloss = .25, cells = 72 },
    -- A juice groove runs round the top: a darker line sunk into the wood.
    kit.tube { path = { { -.185, .021, -.115 }, { .185, .021, -.115 }, { .185, .021, .115 }, { -.185, .021, .115 },
                        { -.185, .021, -.115 } },
               radius = .0065, color = "darkWood", gloss = .2, smooth = false },
  }
  if t.place then return kit.place(t.place, parts) end
  return parts
end

-- knife{}: a chef's knife, 27 cm, its blade lying along -x from a blue handle.
function kitchen.knife(t)
  t = t or {}
  local S = kit.shape
  local parts = {
    kit.clay { shape = S.box(.085, .026, .0025, .003):at(-.085, 0, 0):cut(S.ellipsoid(.1, .06, .1):at(-.2, .06, 0), .004),
               color = 0xe8eef2, gloss = .9, cells = 64 },
    kit.clay { shape = S.capsule({ .01, 0, 0 }, { .09, 0, 0 }, .014, .016), color = "blue", gloss = .5, cells = 40 },
    kit.clay { shape = S.sphere(.0045):at(.035, .01, .012) + S.sphere(.0045):at(.065, .01, .013), color = "white", cells = 24 },
  }
  if t.place then return kit.place(t.place, parts) end
  return parts
end

return kitchen
