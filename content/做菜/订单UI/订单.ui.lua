-- The order board's art: the paper slip pinned on the string, its pin, the countdown bar, the guests'
-- counter, the hand and arrows of the gesture hints, the reminder's window and the assistant's choice.
local ui = require "kit.ui"
local svg = ui.svg

local m = ui.margin
local shadow = svg.shadow_filter

-- A paper slip: a warm white sheet, torn in a zigzag along the bottom, a pale band where the dish sits.
local function slip()
  local w, h = 150, 190
  local fw, fh = w + 2 * m, h + 2 * m
  local x0, y0 = m, m - 2
  local teeth, depth = 9, 9
  local d = string.format("M%g %g L%g %g L%g %g", x0, y0, x0 + w, y0, x0 + w, y0 + h - depth)
  for i = teeth, 1, -1 do
    local xa = x0 + w * (i - .5) / teeth
    local xb = x0 + w * (i - 1) / teeth
    d = d .. string.format(" L%g %g L%g %g", xa, y0 + h, xb, y0 + h - depth)
  end
  d = d .. " Z"
  local body = string.format('<g filter="url(#slip-shadow)"><path d="%s" fill="%s"/></g>', d, svg.hex("white"))
    .. string.format('<circle cx="%g" cy="%g" r="52" fill="%s"/>', fw / 2, y0 + 78, svg.hex(0xfbeedd))
    .. string.format('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.5"/>', d, svg.hex(0xe8dcc8))
  return { name = "slip", size = { fw, fh }, svg = svg.document(fw, fh, shadow("slip-shadow", 3, 5, 0.35), body) }
end

-- A round knob: the red pin that holds a slip on the string, and the wooden peg the string is tied to.
local function pin(name, colour)
  local s = 30 + 2 * m
  local c = s / 2
  local defs = svg.vgradient(name .. "-face", svg.lighten(colour, .35), svg.colour(colour)) .. shadow(name .. "-shadow", 2, 3, .4)
  local body = string.format('<g filter="url(#%s-shadow)"><circle cx="%g" cy="%g" r="14" fill="url(#%s-face)"/></g>', name, c, c, name)
    .. string.format('<ellipse cx="%g" cy="%g" rx="6" ry="4" fill="#ffffff" fill-opacity="0.6"/>', c - 4, c - 6)
  return { name = name, size = { s, s }, svg = svg.document(s, s, defs, body) }
end

-- A pointing hand in a white glove, the finger up: the gesture hints move it over the screen.
local function hand()
  local w, h = 96, 120
  local fw, fh = w + 2 * m, h + 2 * m
  local ink, skin = svg.hex("ink"), svg.hex("white")
  local d = "M38 14 Q38 4 46 4 Q54 4 54 14 L54 52 Q58 44 66 46 Q72 48 72 56 Q78 50 84 54 Q90 58 88 66 L88 88 "
    .. "Q88 112 62 116 L46 116 Q28 114 22 98 L12 74 Q8 64 16 60 Q24 58 30 68 L38 80 Z"
  local body = string.format('<g transform="translate(%g %g)" filter="url(#hand-shadow)"><path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
      .. '<path d="M54 56 L54 70 M72 58 L72 72" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-opacity="0.45"/></g>',
      m, m, d, skin, ink, ink)
  return { name = "hand", size = { fw, fh }, svg = svg.document(fw, fh, shadow("hand-shadow", 3, 4, .35), body) }
end

-- A fat arrow pointing up, for swipes; the back-and-forth arrow lies on its side with a head at each end,
-- as the hand slides the food from side to side.
local function arrow(name, both)
  local w, h = 80, 150
  local d
  if both then
    w, h = 150, 80
    d = "M0 40 L36 0 L36 26 L114 26 L114 0 L150 40 L114 80 L114 54 L36 54 L36 80 Z"
  else
    d = "M40 0 L80 44 L54 44 L54 150 L26 150 L26 44 L0 44 Z"
  end
  local fw, fh = w + 2 * m, h + 2 * m
  local defs = svg.vgradient(name .. "-face", svg.lighten("yellow", .3), svg.colour("yellow")) .. shadow(name .. "-shadow", 3, 4, .35)
  local body = string.format('<g transform="translate(%g %g)" filter="url(#%s-shadow)"><path d="%s" fill="url(#%s-face)" stroke="%s" stroke-width="6" stroke-linejoin="round"/></g>',
    m, m, name, d, name, svg.hex("white"))
  return { name = name, size = { fw, fh }, svg = svg.document(fw, fh, defs, body) }
end

-- A ring of arrows that shows circling.
local function circling()
  local s = 150 + 2 * m
  local c = s / 2
  local defs = shadow("circle-shadow", 3, 4, .35)
  local body = string.format('<g filter="url(#circle-shadow)"><path d="M%g %g A62 62 0 1 1 %g %g" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>'
      .. '<path d="M%g %g A62 62 0 1 1 %g %g" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
      .. '<path d="M%g %g l26 -4 l-16 24 z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/></g>',
      c - 62, c, c, c - 62, svg.hex("white"), c - 62, c, c, c - 62, svg.hex("yellow"), c - 16, c - 74, svg.hex("yellow"), svg.hex("white"))
  return { name = "circling", size = { s, s }, svg = svg.document(s, s, defs, body) }
end

-- The guests still waiting: a round badge with a little head and shoulders.
local function guests()
  local s = 84 + 2 * m
  local c = s / 2
  local defs, body = svg.clay_disc("guests", c, c - 2, 42, "teal", { rim = 5, lip = 4 })
  body = body .. string.format('<circle cx="%g" cy="%g" r="12" fill="#ffffff"/><path d="M%g %g q18 -26 36 0 z" fill="#ffffff"/>',
    c, c - 12, c - 18, c + 20)
  local d2, b2 = ui.svg.shadow_filter("guests-shadow", 3, 5, .42), string.format('<g filter="url(#guests-shadow)">%s</g>', body)
  return { name = "guests", size = { s, s }, svg = svg.document(s, s, defs .. d2, b2) }
end

return ui.atlas {
  density = 2,
  slip(),
  pin("pin", "red"),
  pin("peg", "wood"),
  hand(),
  arrow("arrow", false),
  arrow("arrow_both", true),
  circling(),
  guests(),
  ui.pill { name = "string", color = "wood", height = 10, gloss = false, rim = 0, lip = 2, shadow = false },
  ui.pill { name = "wave_track", color = 0xe7dccb, height = 16, gloss = false, rim = 0, lip = 2, shadow = false },
  ui.pill { name = "wave_fill", color = "white", height = 16, gloss = false, rim = 0, lip = 2, shadow = false },
  -- The groove a slip's countdown wave drains along, drawn at its own length.
  ui.pill { name = "wave_groove", color = 0xe7dccb, height = 24, width = 126, margin = 2, gloss = false, rim = 0,
            lip = 2, shadow = false },
  ui.panel { name = "window", color = "cream", radius = 26 },
  ui.round_button { name = "button_assistant", color = "green", size = 120 },
  ui.round_button { name = "button_self", color = "blue", size = 120 },
  ui.pill { name = "free", color = "yellow", height = 34, rim = 4 },
}
