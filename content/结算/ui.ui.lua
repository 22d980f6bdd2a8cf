-- The settlement's pictures: a broom and a smiling guest for the two bars, and a medal-sized star burst
-- that flies to the star being earned, and the white frame of a cleaning tile.
local ui = require "kit.ui"
local svg = ui.svg

local function icon(name, body)
  return { name = name, size = { 96, 96 }, svg = svg.document(96, 96, "", body) }
end
local white, ink = svg.hex("white"), svg.hex("ink")

return ui.atlas {
  density = 2,
  icon("broom", string.format(
    '<circle cx="48" cy="48" r="44" fill="%s" stroke="%s" stroke-width="5"/>' ..
    '<path d="M60 14 L44 52" stroke="%s" stroke-width="8" stroke-linecap="round"/>' ..
    '<path d="M30 50 L58 56 L52 82 Q36 84 22 74 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>',
    svg.hex("teal"), white, svg.hex("wood"), svg.hex("yellow"), white)),
  icon("guest", string.format(
    '<circle cx="48" cy="48" r="44" fill="%s" stroke="%s" stroke-width="5"/>' ..
    '<circle cx="48" cy="40" r="18" fill="%s"/><path d="M20 80 Q48 50 76 80 Z" fill="%s"/>' ..
    '<circle cx="41" cy="38" r="3" fill="%s"/><circle cx="55" cy="38" r="3" fill="%s"/>' ..
    '<path d="M40 46 Q48 53 56 46" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>',
    svg.hex("coral"), white, svg.hex("skin"), white, ink, ink, ink)),
  ui.star { name = "star_big", size = 120 },
  ui.panel { name = "tile", color = "white", radius = 20 },
}
