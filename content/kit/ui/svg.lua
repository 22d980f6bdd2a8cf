-- SVG building blocks for flat UI art: colours, the soft brown shadow, gradients and the layered
-- "clay button" body (white rim, darker bottom lip, lighter top, a gloss strip).
local palette = require "kit.palette"

local svg = {}

-- Colours are 0xRRGGBB numbers or palette names.
function svg.colour(c)
  if type(c) == "string" then
    c = palette[c] or error("no palette colour '" .. c .. "'", 3)
  end
  return c
end

function svg.hex(c)
  return string.format("#%06x", svg.colour(c))
end

-- Mixes two colours; t = 0 gives a, 1 gives b.
function svg.mix(a, b, t)
  a, b = svg.colour(a), svg.colour(b)
  local out = 0
  for shift = 16, 0, -8 do
    local x, y = (a >> shift) & 0xff, (b >> shift) & 0xff
    out = out | (math.floor(x + (y - x) * t + 0.5) << shift)
  end
  return out
end

-- Lighter towards warm white, darker towards the ink (never grey).
function svg.lighten(c, t) return svg.mix(c, palette.white, t) end
function svg.darken(c, t) return svg.mix(c, palette.ink, t) end

-- The look's brown shadow, made of a blur, an offset and a merge: librsvg drops elements drawn with
-- the one-step shadow primitive.
svg.shadowColour = 0x6b3a1e
function svg.shadow_filter(id, blur, dy, opacity)
  return string.format(
    '<filter id="%s" x="-40%%" y="-40%%" width="180%%" height="190%%">' ..
    '<feGaussianBlur in="SourceAlpha" stdDeviation="%g"/><feOffset dy="%g" result="drop"/>' ..
    '<feFlood flood-color="%s" flood-opacity="%g"/><feComposite in2="drop" operator="in" result="shadow"/>' ..
    '<feMerge><feMergeNode in="shadow"/><feMergeNode in="SourceGraphic"/></feMerge></filter>',
    id, blur, dy, svg.hex(svg.shadowColour), opacity)
end

function svg.vgradient(id, top, bottom)
  return string.format(
    '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">' ..
    '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>',
    id, svg.hex(top), svg.hex(bottom))
end

function svg.document(width, height, defs, body)
  return string.format(
    '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g"><defs>%s</defs>%s</svg>',
    width, height, width, height, defs, body)
end

local function rect(x, y, w, h, r, fill, extra)
  return string.format('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g" fill="%s"%s/>',
    x, y, w, h, math.min(r, w / 2, h / 2), math.min(r, w / 2, h / 2), fill, extra or "")
end
svg.rect = rect

-- A rounded box as the look draws it: white rim `rim` wide, a face lit from above, a darker lip `lip`
-- high along the bottom, and a gloss strip across the top when `gloss` is set. Returns defs and body.
function svg.clay_box(id, x, y, w, h, r, colour, opts)
  opts = opts or {}
  local rim, lip = opts.rim or 5, opts.lip or 4
  local c = svg.colour(colour)
  local defs = svg.vgradient(id .. "-face", svg.lighten(c, opts.light or 0.3), c)
  local body = rect(x, y, w, h, r, svg.hex(opts.rimColour or "white"))
    .. rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim, svg.hex(svg.darken(c, opts.dark or 0.28)))
    .. rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim - lip, r - rim, "url(#" .. id .. "-face)")
  if opts.gloss ~= false then
    local inset = math.max(3, (r - rim) * 0.35)
    local gh = math.max(4, (h - 2 * rim - lip) * 0.32)
    body = body .. rect(x + rim + inset, y + rim + 2, w - 2 * (rim + inset), gh, gh / 2, "#ffffff", ' fill-opacity="0.32"')
  end
  return defs, body
end

-- The same for a disc of radius `r` centred at cx, cy.
function svg.clay_disc(id, cx, cy, r, colour, opts)
  opts = opts or {}
  local rim, lip = opts.rim or 5, opts.lip or 5
  local c = svg.colour(colour)
  local inner = r - rim
  local defs = svg.vgradient(id .. "-face", svg.lighten(c, opts.light or 0.3), c)
  local body = string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', cx, cy, r, svg.hex(opts.rimColour or "white"))
    .. string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', cx, cy, inner, svg.hex(svg.darken(c, opts.dark or 0.28)))
    .. string.format('<circle cx="%g" cy="%g" r="%g" fill="url(#%s-face)"/>', cx, cy - lip / 2, inner - lip / 2, id)
  if opts.gloss ~= false then
    body = body .. string.format('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.32"/>',
      cx, cy - inner * 0.52, inner * 0.62, inner * 0.26)
  end
  return defs, body
end

return svg
