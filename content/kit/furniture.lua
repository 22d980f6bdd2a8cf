-- Furniture: rounded boxes, lathes and tubes meshed directly, sized in metres. Tables are 1.0 wide
-- and 0.45 high for the cast's 1.1 m; chairs fit them.
local kit = require "kit.base"

local furniture = {}

-- The level a chair or a table draws where it stands under `below` pixels tall, as across the dining room
-- (some 100 pixels): its clay back simplified as a character's far level is, and its rims, discs and legs
-- within half a centimetre of a chair's size, under a pixel there.
furniture.far = { quality = .5, below = 300, made = .002 }

local function placed(t, parts)
  if t.place then return kit.place(t.place, parts) end
  return parts
end

-- table{width = 1, height = .45, top = colour, cloth = colour, material = "..."}: a round pedestal
-- table under a cloth. A cloth material gets planar texture coordinates, 3 repeats a metre.
function furniture.table(t)
  t = t or {}
  local r, h = (t.width or 1) / 2, t.height or .45
  local top = h - .02
  local cloth = kit.lathe {
    profile = {
      { r + .012, top - .07, color = t.trim or "red" }, { r + .013, top - .05, color = t.cloth or "white" },
      { r + .014, top, .012 }, { r * .7, top + .018 }, { 0, top + .018 },
    },
    color = t.trim or "red", segments = 40, gloss = 0,
    material = t.material, uv = t.material and { u = { 3, 0, 0, 0 }, v = { 0, 0, 3, 0 } } or nil,
  }
  return placed(t, {
    -- Foot, pedestal and the top under the cloth.
    kit.lathe {
      profile = {
        { 0, 0 }, { r * .48, 0, .012 }, { r * .48, .03, .02 }, { .05, .07, .03 }, { .042, top - .08, .02 },
        { r * .3, top - .05, .02 }, { r, top - .04, .015 }, { r, top, .01 }, { 0, top },
      },
      color = t.top or "darkWood", segments = 32,
    },
    cloth,
  })
end

-- chair{color = cushion colour, wood = colour}: a small wooden chair facing +z.
function furniture.chair(t)
  t = t or {}
  local wood, seat = t.wood or "wood", .24
  local S = kit.shape
  local back = S.box(.2, .13, .03, .025):place { 0, seat + .26, -.17, rx = -8 }
  return placed(t, {
    kit.disc { radius = .2, height = .04, round = .016, color = wood, segments = 24, place = { 0, seat - .04, 0 } },
    kit.disc { radius = .18, height = .035, round = .017, color = t.color or "blue", segments = 24, place = { 0, seat, 0 } },
    kit.both(function()
      return {
        kit.tube { path = { { .13, .02, .13 }, { .12, seat - .03, .11 } }, radius = .022, color = wood },
        kit.tube { path = { { .13, .02, -.14 }, { .12, seat - .03, -.13 }, { .13, seat + .16, -.17 } }, radius = .022, color = wood },
      }
    end),
    kit.clay {
      shape = back, color = wood, cells = 40, error = .003,
      paints = { { S.box(.15, .085, .06, .02):place { 0, seat + .26, -.17, rx = -8 }, t.color or "blue" } },
    },
  })
end

return furniture
