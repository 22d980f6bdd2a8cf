-- The UI theme: pictures, not words. Round buttons, panels, bars, badges and number sprites in the
-- look's recipe (white rim, lit face, darker lip, 32% gloss strip, soft brown shadow), returned as
-- sprites for ui.atlas. Sizes are canvas units (the canvas is 768 high); art is drawn at `density`.
local svg = require "kit.ui.svg"
local icons = require "kit.ui.icons"

local ui = { svg = svg, icons = icons }

-- Room around every shape for its shadow (blur 3, dropped 5).
ui.margin = 12
local kShadow = { blur = 3, dy = 5, opacity = 0.42 }

local function shadowed(id, defs, body)
  return defs .. svg.shadow_filter(id .. "-shadow", kShadow.blur, kShadow.dy, kShadow.opacity),
    string.format('<g filter="url(#%s-shadow)">%s</g>', id, body)
end

local function icon_on(name, cx, cy, scale, shade)
  local draw = icons[name] or error("no icon '" .. name .. "' (play, pause, close, plus, minus, check, home, star, hat, extinguisher, flame)", 3)
  -- A soft darker copy under the white icon lifts it off the face.
  return string.format('<g transform="translate(%g %g) scale(%g)" fill-opacity="0.35">%s</g>', cx, cy + 3, scale, draw(svg.hex(shade)))
    .. string.format('<g transform="translate(%g %g) scale(%g)">%s</g>', cx, cy, scale, draw(svg.hex("white")))
end

--- A round button: ui.round_button { name = "play", color = "green", icon = "play", size = 110 }.
-- Main buttons are about 110 across; none is under 72.
function ui.round_button(t)
  local size = t.size or 110
  assert(size >= 72, "a button is at least 72 canvas units across (" .. t.name .. " is " .. size .. ")")
  local m = ui.margin
  local full = size + 2 * m
  local cx, cy, r = full / 2, full / 2 - 2, size / 2
  local defs, body = svg.clay_disc(t.name, cx, cy, r, t.color, { rim = t.rim or 5, lip = size * 0.06 })
  if t.icon then body = body .. icon_on(t.icon, cx, cy - size * 0.02, size * 0.42, svg.darken(t.color, 0.45)) end
  defs, body = shadowed(t.name, defs, body)
  return { name = t.name, size = { full, full }, svg = svg.document(full, full, defs, body) }
end

--- A panel that stretches in both directions: ui.panel { name = "panel", color = "cream", radius = 28 }.
function ui.panel(t)
  local m, r = ui.margin, t.radius or 28
  local middle = 16
  local w = 2 * (m + r) + middle
  local defs, body = svg.clay_box(t.name, m, m - 2, w - 2 * m, w - 2 * m, r, t.color or "cream",
    { rim = t.rim or 6, lip = 6, light = 0.45, dark = 0.16, gloss = false })
  defs, body = shadowed(t.name, defs, body)
  local edge = m + r
  return { name = t.name, size = { w, w }, border = { edge, edge + 2, edge, edge - 2 }, svg = svg.document(w, w, defs, body) }
end

--- A pill that stretches sideways (bar tracks, bar fills, counters):
-- ui.pill { name = "bar_fill", color = "green", height = 26 }. A bar that fills by cutting its picture
-- (a filled image) is drawn at its own length instead: `width` is the pill's whole width, and `margin`
-- the room around it, which a pill without a shadow can do without.
-- `vertical = true` stands it up: `height` is then its thickness, and it stretches up and down (a bar that
-- empties downwards, a time bar).
function ui.pill(t)
  local m, h = t.margin or ui.margin, t.height or 30
  if t.vertical then
    local long = h + 8
    local w, full = h + 2 * m, long + 2 * m
    local defs, body = svg.clay_box(t.name, m, m - 2, h, long, h / 2, t.color,
      { rim = t.rim or 4, lip = t.lip or math.max(2, h * 0.12), gloss = false, light = t.light, dark = t.dark,
        rimColour = t.rimColour })
    if t.shadow ~= false then defs, body = shadowed(t.name, defs, body) end
    return { name = t.name, size = { w, full }, border = { 0, m + 2 + h / 2, 0, m - 2 + h / 2 },
             svg = svg.document(w, full, defs, body) }
  end
  local middle = t.width and math.max(8, t.width - h) or 8
  local w = 2 * m + h + middle
  local full = h + 2 * m
  local defs, body = svg.clay_box(t.name, m, m - 2, w - 2 * m, h, h / 2, t.color,
    { rim = t.rim or 4, lip = t.lip or math.max(2, h * 0.12), gloss = t.gloss, light = t.light, dark = t.dark,
      rimColour = t.rimColour })
  if t.shadow ~= false then defs, body = shadowed(t.name, defs, body) end
  local edge = m + h / 2
  return { name = t.name, size = { w, full }, border = { edge, 0, edge, 0 }, svg = svg.document(w, full, defs, body) }
end

--- A coin: gold disc with a ring and an embossed star.
function ui.coin(t)
  local size = t.size or 76
  local m = ui.margin
  local full = size + 2 * m
  local cx, cy, r = full / 2, full / 2 - 2, size / 2
  local defs, body = svg.clay_disc(t.name, cx, cy, r, t.color or "yellow", { lip = size * 0.07, light = 0.35, gloss = false })
  body = body .. string.format('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="0.55"/>',
    cx, cy - 1, r * 0.66, svg.hex(svg.darken(t.color or "yellow", 0.3)), size * 0.04)
  local star = icons.star_points(0.5)
  for _, p in ipairs(star) do p[1], p[2] = cx + p[1] * r * 0.42, cy - 1 + p[2] * r * 0.42 end
  body = body .. icons.polygon(star, svg.hex(svg.darken(t.color or "yellow", 0.22)), size * 0.05)
  for _, p in ipairs(star) do p[2] = p[2] - size * 0.03 end
  body = body .. icons.polygon(star, svg.hex(svg.lighten(t.color or "yellow", 0.55)), size * 0.05)
  body = body .. string.format('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.32"/>',
    cx - r * 0.2, cy - r * 0.55, r * 0.38, r * 0.16)
  defs, body = shadowed(t.name, defs, body)
  return { name = t.name, size = { full, full }, svg = svg.document(full, full, defs, body) }
end

--- A star for ratings and progress: ui.star { name = "star", color = "yellow" } (grey-beige when empty).
function ui.star(t)
  local size = t.size or 56
  local m = ui.margin
  local full = size + 2 * m
  local cx, cy, r = full / 2, full / 2, size / 2
  local function at(scale, dy)
    local pts = icons.star_points(0.5)
    for _, p in ipairs(pts) do p[1], p[2] = cx + p[1] * r * scale, cy + dy + p[2] * r * scale end
    return pts
  end
  local c = svg.colour(t.color or "yellow")
  local defs = svg.vgradient(t.name .. "-face", svg.lighten(c, 0.35), c)
  local body = icons.polygon(at(0.86, 0), svg.hex("white"), size * 0.22)
    .. icons.polygon(at(0.8, 0), svg.hex(svg.darken(c, 0.25)), size * 0.08)
    .. icons.polygon(at(0.76, -size * 0.04), "url(#" .. t.name .. "-face)", size * 0.08)
    .. string.format('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.32"/>',
      cx - r * 0.12, cy - r * 0.3, r * 0.26, r * 0.12)
  defs, body = shadowed(t.name, defs, body)
  return { name = t.name, size = { full, full }, svg = svg.document(full, full, defs, body) }
end

--- A ring for radial fills (an order's progress): ui.ring { name = "ring", color = "green", size = 120 }.
function ui.ring(t)
  local size, width = t.size or 120, t.width or 12
  local full = size
  local c = full / 2
  local r = size / 2 - width / 2 - 2
  local body = string.format('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>',
    c, c, r, svg.hex(t.color or "green"), width)
  if t.rim then
    body = string.format('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"/>',
      c, c, r, svg.hex(t.rim), width + 6) .. body
  end
  return { name = t.name, size = { full, full }, svg = svg.document(full, full, "", body) }
end

--- An order bubble: a white disc with a tail pointing down, for what a customer wants.
function ui.bubble(t)
  local size = t.size or 120
  local m = ui.margin
  local w, h = size + 2 * m, size + 2 * m + size * 0.18
  local cx, cy, r = w / 2, m + size / 2, size / 2
  local tail = string.format('<polygon points="%g,%g %g,%g %g,%g" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>',
    cx - r * 0.22, cy + r * 0.85, cx + r * 0.22, cy + r * 0.85, cx, cy + r * 1.2, svg.hex("white"), svg.hex("white"))
  local body = tail .. string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', cx, cy, r, svg.hex("white"))
  local defs
  defs, body = shadowed(t.name, "", body)
  return { name = t.name, size = { w, h }, pivot = { 0.5, (h - (cy + r * 1.2)) / h }, svg = svg.document(w, h, defs, body) }
end

--- Number sprites "<prefix>0" to "<prefix>9" in the game's rounded bold face, for counters.
function ui.digits(t)
  local out = {}
  local h = t.height or 44
  local w = h * 0.64
  for d = 0, 9 do
    local body = string.format(
      '<text x="%g" y="%g" font-family="Quicksand" font-weight="bold" font-size="%g" text-anchor="middle" fill="%s">%d</text>',
      w / 2, h * 0.8, h * 0.92, svg.hex(t.color or "white"), d)
    out[#out + 1] = { name = (t.prefix or "digit_") .. d, size = { w, h }, svg = svg.document(w, h, "", body) }
  end
  return out
end

--- The atlas a `*.ui.lua` script returns: sprites (or lists of them, as ui.digits gives) and options.
function ui.atlas(t)
  local sprites = {}
  for _, s in ipairs(t) do
    if s.name then
      sprites[#sprites + 1] = s
    else
      for _, inner in ipairs(s) do sprites[#sprites + 1] = inner end
    end
  end
  return { density = t.density or 2, padding = t.padding or 2, sprites = sprites }
end

return ui
