-- Pictures of things, rendered from their models with the clay look on a clear background and packed
-- into an atlas the UI takes sprites from ("<atlas asset path>/<name>"):
--
--   local icons = require "kit.icons"
--   return icons.atlas { size = 96,
--     icons.dish { "burger", "food/burger" },              -- dish icons come at double size
--     icons.thing { "tomato", "food/tomato" },
--     icons.thing { "bear", "cast/bear", blend = "joy" },  -- a blend shape at full weight
--     icons.thing { "steam", "fx/pot", template = true },  -- every model a template draws
--   }
--
-- Options: azimuth and elevation (degrees) turn the view, which looks at the thing's front; top (below 1)
-- frames only that share of the thing's height from its top, a portrait of a head. The atlas's
-- `units` gives an icon's native width on the canvas when it is drawn at more pixels than that (default:
-- one unit a pixel).
local icons = {}

local function icon(t, dish)
  assert(type(t[1]) == "string" and type(t[2]) == "string", "an icon is { name, model asset path, ... }")
  return { name = t[1], model = t[2], dish = dish or nil, template = t.template, blend = t.blend, azimuth = t.azimuth,
           elevation = t.elevation, top = t.top }
end

function icons.thing(t) return icon(t, false) end
function icons.dish(t) return icon(t, true) end

function icons.atlas(t)
  local list = {}
  for _, i in ipairs(t) do list[#list + 1] = i end
  return { size = t.size or 96, units = t.units, icons = list }
end

return icons
