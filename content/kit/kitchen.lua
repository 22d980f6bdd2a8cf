-- Kitchen things: pots, pans and tools, in metres.
local kit = require "kit.base"

local kitchen = {}

-- pot{width = .28, color = ..., lid = true}: a round pot with a rolled rim, two handles and a lid.
function kitchen.pot(t)
  t = t or {}
  local w = t.width or .28
  local r, h = w * .42, w * .55
  local color = t.color or "red"
  local parts = {
    kit.lathe {
      profile = {
        { 0, 0 }, { r * .9, 0, .01 }, { r, .03, .02, color = color },
        { r, h * .62, color = "cream" }, { r, h * .72, color = color }, { r, h - .012, .008 }, { r + .008, h, .006 }, { r - .006, h + .002, .004 }, { r - .008, h - .02 },
        { r - .008, .03, .02 }, { 0, .03 },
      },
      color = 0xc23a32, segments = 36, gloss = .55,
    },
    kit.both(function()
      return kit.tube {
        path = { { r - .005, h * .78, -.035 }, { r + .03, h * .8, -.03 }, { r + .036, h * .82, 0 },
                 { r + .03, h * .8, .03 }, { r - .005, h * .78, .035 } },
        radius = .009, color = "darkWood", gloss = .4,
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

return kitchen
