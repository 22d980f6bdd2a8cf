-- Flat art of the front end (loading screen, title, chef editor, world map) in the look's recipe:
-- thick white rims, lit faces with a darker lip, a gloss strip and the soft brown shadow. Each function
-- returns one sprite for ui.atlas; sizes are canvas units.
local ui = require "kit.ui"
local svg = ui.svg
local icons = ui.icons

local art = {}

local m = ui.margin
local kShadow = { blur = 3, dy = 5, opacity = 0.42 }

local function shadowed(id, defs, body)
  return defs .. svg.shadow_filter(id .. "-shadow", kShadow.blur, kShadow.dy, kShadow.opacity),
    string.format('<g filter="url(#%s-shadow)">%s</g>', id, body)
end

local function sprite(name, w, h, defs, body, extra)
  local s = { name = name, size = { w, h }, svg = svg.document(w, h, defs, body) }
  for k, v in pairs(extra or {}) do s[k] = v end
  return s
end

local function path(d, fill, extra)
  return string.format('<path d="%s" fill="%s"%s/>', d, fill, extra or "")
end

--- A vertical gradient to stretch over the whole screen: art.backdrop { name =, top =, bottom = }.
function art.backdrop(t)
  local defs = svg.vgradient(t.name .. "-g", t.top, t.bottom)
  return sprite(t.name, 16, 256, defs, '<rect width="16" height="256" fill="url(#' .. t.name .. '-g)"/>')
end

--- A shade that fades sideways, strong at one side and gone at the other, to darken a screen's edge with
--- no hard line where it ends: art.side_shade { name =, from = "left" | "right" }.
function art.side_shade(t)
  local x1, x2 = 0, 1
  if t.from == "right" then x1, x2 = 1, 0 end
  local defs = string.format('<linearGradient id="%s-g" x1="%g" y1="0" x2="%g" y2="0">' ..
    '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/><stop offset=".45" stop-color="#ffffff" stop-opacity=".8"/>' ..
    '<stop offset=".8" stop-color="#ffffff" stop-opacity=".25"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>' ..
    '</linearGradient>', t.name, x1, x2)
  return sprite(t.name, 128, 16, defs, '<rect width="128" height="16" fill="url(#' .. t.name .. '-g)"/>')
end

--- A soft round spot of light to lay over a backdrop.
function art.glow(t)
  local s = t.size or 256
  local defs = string.format('<radialGradient id="%s-g"><stop offset="0" stop-color="%s" stop-opacity="%g"/>' ..
    '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>', t.name, svg.hex(t.color or "white"),
    t.opacity or .8, svg.hex(t.color or "white"))
  return sprite(t.name, s, s, defs, string.format('<circle cx="%g" cy="%g" r="%g" fill="url(#%s-g)"/>', s / 2, s / 2, s / 2, t.name))
end

--- A small clay disc (loading dots, confetti pieces).
function art.dot(t)
  local size = t.size or 40
  local full = size + 2 * m
  local defs, body = svg.clay_disc(t.name, full / 2, full / 2 - 2, size / 2, t.color, { rim = t.rim or 4, lip = size * .08 })
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

--- A clay badge with a word on it (the match look's "VS").
function art.word_badge(t)
  local size = t.size or 150
  local full = size + 2 * m
  local defs, body = svg.clay_disc(t.name, full / 2, full / 2 - 2, size / 2, t.color or "yellow", { rim = 7, lip = size * .07 })
  body = body .. string.format('<text x="%g" y="%g" font-family="Quicksand" font-weight="bold" font-size="%g" text-anchor="middle" ' ..
    'fill="%s" stroke="%s" stroke-width="%g" paint-order="stroke">%s</text>', full / 2, full / 2 + size * .16, size * .46,
    svg.hex("white"), svg.hex(svg.darken(t.color or "yellow", .5)), size * .06, t.word)
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

--- The sun with a face and rays.
function art.sun(t)
  local size = t.size or 200
  local full = size + 2 * m
  local c, r = full / 2, size * .3
  local rays = ""
  for i = 0, 11 do
    local a = math.rad(i * 30)
    local x1, y1 = c + math.cos(a) * r * 1.25, c + math.sin(a) * r * 1.25
    local x2, y2 = c + math.cos(a) * size * .47, c + math.sin(a) * size * .47
    rays = rays .. string.format('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>',
      x1, y1, x2, y2, svg.hex(0xffb12a), size * .07)
  end
  local defs, disc = svg.clay_disc(t.name, c, c, r, "yellow", { rim = 6, lip = 5 })
  local face = string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="%s"/>',
    c - r * .35, c - r * .1, r * .1, svg.hex("ink"), c + r * .35, c - r * .1, r * .1, svg.hex("ink"))
    .. string.format('<path d="M %g %g Q %g %g %g %g" stroke="%s" stroke-width="%g" fill="none" stroke-linecap="round"/>',
      c - r * .3, c + r * .25, c, c + r * .55, c + r * .3, c + r * .25, svg.hex("ink"), r * .09)
    .. string.format('<circle cx="%g" cy="%g" r="%g" fill="%s" fill-opacity=".6"/><circle cx="%g" cy="%g" r="%g" fill="%s" fill-opacity=".6"/>',
      c - r * .6, c + r * .2, r * .13, svg.hex("blush"), c + r * .6, c + r * .2, r * .13, svg.hex("blush"))
  local defs2, body = shadowed(t.name, defs, rays .. disc .. face)
  return sprite(t.name, full, full, defs2, body)
end

--- A crescent moon with a sleepy face.
function art.moon(t)
  local size = t.size or 170
  local full = size + 2 * m
  local c, r = full / 2, size / 2
  local defs = string.format('<mask id="%s-cut"><rect width="%g" height="%g" fill="#fff"/>' ..
    '<circle cx="%g" cy="%g" r="%g" fill="#000"/></mask>', t.name, full, full, c + r * .55, c - r * .3, r * .78)
    .. svg.vgradient(t.name .. "-face", 0xfff2b0, 0xffd24a)
  local body = string.format('<g mask="url(#%s-cut)"><circle cx="%g" cy="%g" r="%g" fill="%s"/>' ..
    '<circle cx="%g" cy="%g" r="%g" fill="url(#%s-face)"/></g>', t.name, c, c, r, svg.hex("white"), c, c, r - 6, t.name)
    .. string.format('<path d="M %g %g q %g %g %g 0" stroke="%s" stroke-width="%g" fill="none" stroke-linecap="round"/>',
      c - r * .62, c + r * .05, r * .12, r * .1, r * .24, svg.hex("ink"), r * .06)
    .. string.format('<circle cx="%g" cy="%g" r="%g" fill="%s" fill-opacity=".6"/>', c - r * .5, c + r * .3, r * .1, svg.hex("blush"))
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

--- A puffy cloud.
function art.cloud(t)
  local w, h = t.width or 220, t.height or 110
  local fw, fh = w + 2 * m, h + 2 * m
  local puffs = { { .25, .62, .24 }, { .45, .42, .3 }, { .7, .5, .26 }, { .85, .68, .16 }, { .5, .7, .22 } }
  local body = ""
  for _, p in ipairs(puffs) do
    body = body .. string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', m + p[1] * w, m + p[2] * h, p[3] * w * .62, svg.hex("white"))
  end
  body = body .. string.format('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>', m + w * .12, m + h * .62, w * .78,
    h * .3, h * .15, svg.hex("white"))
  local defs
  defs, body = shadowed(t.name, "", body)
  return sprite(t.name, fw, fh, defs, body)
end

--- A starburst of rays for celebrations.
function art.burst(t)
  local size = t.size or 256
  local c = size / 2
  local body = ""
  for i = 0, 15 do
    local a1, a2 = math.rad(i * 22.5 - 5), math.rad(i * 22.5 + 5)
    body = body .. string.format('<polygon points="%g,%g %g,%g %g,%g" fill="%s" fill-opacity="%g"/>', c, c,
      c + math.cos(a1) * c, c + math.sin(a1) * c, c + math.cos(a2) * c, c + math.sin(a2) * c, svg.hex(t.color or "white"),
      i % 2 == 0 and .85 or .5)
  end
  return sprite(t.name, size, size, "", body)
end

--- A soft burst for a moment of joy: rounded rays that fade out from a glowing middle, warm yellow
--- and cream in turn, blurred at their edges: art.soft_rays { name =, rays =, size = }.
function art.soft_rays(t)
  local size, n = t.size or 256, t.rays or 12
  local c = size / 2
  local defs = string.format('<radialGradient id="%s-fade" cx="%g" cy="%g" r="%g" gradientUnits="userSpaceOnUse">' ..
    '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/><stop offset=".5" stop-color="#ffffff" stop-opacity=".75"/>' ..
    '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>', t.name, c, c, c * .96)
    .. string.format('<mask id="%s-m"><rect width="%g" height="%g" fill="url(#%s-fade)"/></mask>', t.name, size, size, t.name)
    .. string.format('<filter id="%s-soft" x="-20%%" y="-20%%" width="140%%" height="140%%"><feGaussianBlur stdDeviation="%g"/></filter>',
                     t.name, size * .012)
  local body = {}
  for i = 0, n - 1 do
    -- A lozenge from the middle out, widest two thirds of the way, its tip rounded.
    local a = math.rad(i * 360 / n)
    local half = math.rad(180 / n * .55)
    local function at(r, da) return c + math.cos(a + da) * r, c + math.sin(a + da) * r end
    local x1, y1 = at(c * .62, -half)
    local x2, y2 = at(c * .92, 0)
    local x3, y3 = at(c * .62, half)
    body[#body + 1] = string.format('<path d="M %g %g L %g %g Q %g %g %g %g Z" fill="%s"/>', c, c, x1, y1, x2, y2, x3, y3,
      svg.hex(i % 2 == 0 and "yellow" or 0xfff2b0))
  end
  local rays = string.format('<g mask="url(#%s-m)"><g filter="url(#%s-soft)">%s</g></g>', t.name, t.name, table.concat(body))
  return sprite(t.name, size, size, defs, rays)
end

--- A four-pointed twinkle with a soft halo, for sparkling round something good: art.twinkle { name =, color = }.
function art.twinkle(t)
  local size = t.size or 64
  local c = size / 2
  local colour = svg.hex(t.color or "white")
  local defs = string.format('<radialGradient id="%s-h"><stop offset="0" stop-color="%s" stop-opacity=".7"/>' ..
    '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>', t.name, colour, colour)
  local r, w = c * .92, c * .16
  local star = string.format('M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z',
    c, c - r, c + w, c - w, c + r, c, c + w, c + w, c, c + r, c - w, c + w, c - r, c, c - w, c - w, c, c - r)
  local body = string.format('<circle cx="%g" cy="%g" r="%g" fill="url(#%s-h)"/>', c, c, c * .6, t.name)
    .. string.format('<path d="%s" fill="%s"/>', star, colour)
    .. string.format('<circle cx="%g" cy="%g" r="%g" fill="#ffffff"/>', c, c, c * .12)
  return sprite(t.name, size, size, defs, body)
end

--- A round button with a drawn symbol: art.symbol_button { name =, color =, symbol = "tick" | "back" | ... }.
function art.symbol_button(t)
  local size = t.size or 110
  local full = size + 2 * m
  local cx, cy, r = full / 2, full / 2 - 2, size / 2
  local defs, body = svg.clay_disc(t.name, cx, cy, r, t.color, { rim = 5, lip = size * .06 })
  local draw = art.symbols[t.symbol] or error("no symbol '" .. tostring(t.symbol) .. "'")
  local shade = svg.darken(t.color, .45)
  body = body .. string.format('<g transform="translate(%g %g) scale(%g)" opacity=".35">%s</g>', cx, cy + 3, size * .42, draw(svg.hex(shade)))
    .. string.format('<g transform="translate(%g %g) scale(%g)">%s</g>', cx, cy - size * .02, size * .42, draw(svg.hex("white")))
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

-- Symbols drawn in a unit box centred on 0 (about -1 to 1), in one fill colour.
art.symbols = {}
local function stroke(d, fill, width)
  return string.format('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>',
    d, fill, width)
end
function art.symbols.tick(fill) return stroke("M -.55 .02 L -.15 .45 L .6 -.45", fill, .3) end
function art.symbols.back(fill) return stroke("M .15 -.55 L -.4 0 L .15 .55 M -.35 0 L .55 0", fill, .28) end
function art.symbols.chef(fill)
  return path("M -.5 .15 C -.95 .1 -.85 -.55 -.4 -.45 C -.35 -.85 .35 -.85 .4 -.45 C .85 -.55 .95 .1 .5 .15 L .45 .55 L -.45 .55 Z", fill)
end
function art.symbols.lock(fill)
  return stroke("M -.32 -.05 L -.32 -.35 A .32 .32 0 0 1 .32 -.35 L .32 -.05", fill, .2)
    .. string.format('<rect x="-.55" y="-.1" width="1.1" height=".8" rx=".16" fill="%s"/>', fill)
end
function art.symbols.download(fill)
  return stroke("M 0 -.6 L 0 .2 M -.35 -.12 L 0 .25 L .35 -.12 M -.55 .55 L .55 .55", fill, .24)
end
function art.symbols.wait(fill)
  return stroke("M -.4 -.6 L .4 -.6 M -.4 .6 L .4 .6 M -.3 -.6 C -.3 -.15 .3 -.1 .3 .6 M .3 -.6 C .3 -.15 -.3 -.1 -.3 .6", fill, .16)
end
function art.symbols.eye(fill)
  return path("M -.8 0 Q 0 -.75 .8 0 Q 0 .75 -.8 0 Z", fill) ..
    string.format('<circle cx="0" cy="0" r=".27" fill="%s" fill-opacity=".55"/>', svg.hex("ink"))
end
function art.symbols.hair(fill)
  return path("M -.7 .5 C -.9 -.3 -.4 -.75 0 -.75 C .5 -.75 .95 -.35 .7 .5 C .55 .1 .35 -.1 .05 -.15 C -.2 .05 -.45 .15 -.7 .5 Z", fill)
end
function art.symbols.mouth(fill) return path("M -.62 -.2 Q 0 -.05 .62 -.2 Q .45 .55 0 .55 Q -.45 .55 -.62 -.2 Z", fill) end
function art.symbols.skin(fill)
  return path("M 0 -.75 C .45 -.2 .6 .05 .6 .3 A .6 .6 0 0 1 -.6 .3 C -.6 .05 -.45 -.2 0 -.75 Z", fill)
end
function art.symbols.info(fill)
  return string.format('<circle cx="0" cy="-.5" r=".15" fill="%s"/>', fill) .. stroke("M -.15 -.12 L .05 -.12 L .05 .55 M -.2 .55 L .3 .55", fill, .22)
end
function art.symbols.airship(fill)
  return path("M -.8 -.2 C -.8 -.7 .6 -.7 .8 -.2 C .6 .3 -.8 .3 -.8 -.2 Z M -.3 .3 L .3 .3 L .2 .6 L -.2 .6 Z", fill)
end

--- A pointing hand for tutorials: a white mitten with its finger up, outlined in ink.
function art.pointer(t)
  local size = t.size or 120
  local full = size + 2 * m
  local u = size / 100
  local ink = svg.hex("ink")
  local function rr(x, y, w, h, r)
    return string.format('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>',
      m + x * u, m + y * u, w * u, h * u, r * u, svg.hex("white"), ink, 5 * u)
  end
  local body = rr(38, 4, 22, 58, 11) .. rr(24, 40, 56, 54, 20) .. rr(66, 44, 20, 30, 10)
    .. string.format('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>', m + 40.5 * u, m + 42 * u, 17 * u, 14 * u, 4 * u,
      svg.hex("white"))
  local defs
  defs, body = shadowed(t.name, "", body)
  return sprite(t.name, full, full, defs, body)
end

--- A spotlight: a dark square with a small round hole and a dashed white ring, drawn large enough to
-- cover the screen around the hole.
function art.spot(t)
  local size = t.size or 512
  local c = size / 2
  local hole = size * (t.hole or .055)
  local ink = svg.hex("ink")
  local defs = string.format('<radialGradient id="%s-g" cx=".5" cy=".5" r=".5"><stop offset="%g" stop-color="%s" stop-opacity="0"/>' ..
    '<stop offset="%g" stop-color="%s" stop-opacity=".7"/><stop offset="1" stop-color="%s" stop-opacity=".7"/></radialGradient>',
    t.name, hole / c * .92, ink, hole / c * 1.08, ink, ink)
  return sprite(t.name, size, size, defs, string.format('<rect width="%g" height="%g" fill="url(#%s-g)"/>', size, size, t.name)
    .. string.format('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g" stroke-dasharray="%g %g"/>',
      c, c, hole * 1.02, svg.hex("white"), size * .006, size * .018, size * .012))
end

--- A cell of the chef editor's grid: a cream rounded tile, or its highlight ring.
function art.cell(t)
  local size = t.size or 120
  local full = size + 2 * m
  local defs, body
  if t.ring then
    body = string.format('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="9"/>', m - 2, m - 4,
      size + 4, size + 4, size * .24, svg.hex(t.color or "yellow"))
    defs = ""
  else
    defs, body = svg.clay_box(t.name, m, m - 2, size, size, size * .22, t.color or "cream",
      { rim = 6, lip = 6, light = .45, dark = .16, gloss = false })
    defs, body = shadowed(t.name, defs, body)
  end
  return sprite(t.name, full, full, defs, body)
end

--- A wooden crate of building material.
function art.crate(t)
  local size = t.size or 80
  local full = size + 2 * m
  local defs, body = svg.clay_box(t.name, m, m + size * .1, size, size * .8, size * .14, "wood", { rim = 5, lip = 5, gloss = false })
  -- A framed side of planks with one brace, as a crate is drawn: a bare cross read as a close button.
  local ink, x0, x1, y0, y1 = svg.hex("darkWood"), m + size * .17, m + size * .83, m + size * .25, m + size * .75
  body = body .. string.format('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g"/>',
      x0, y0, x1 - x0, y1 - y0, size * .04, ink, size * .07)
    .. string.format('<path d="M %g %g L %g %g M %g %g L %g %g" stroke="%s" stroke-width="%g" stroke-opacity=".55"/>',
      x0, m + size * .417, x1, m + size * .417, x0, m + size * .583, x1, m + size * .583, ink, size * .035)
    .. string.format('<path d="M %g %g L %g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>',
      x0 + size * .03, y1 - size * .03, x1 - size * .03, y0 + size * .03, ink, size * .08)
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, full, full, defs, body)
end

--- The game's name as a logo: each letter a coloured clay bubble letter with a thick white rim.
function art.logo(t)
  local word = t.word
  local letter = t.letter or 96
  local w = #word * letter * .62 + 2 * m + 40
  local h = letter * 1.5 + 2 * m
  local colours = { "red", "yellow", "teal", "blue", "green", "pink", "coral", "yellow", "red" }
  local body, defs = "", ""
  local x = m + 20 + letter * .31
  for i = 1, #word do
    local ch = word:sub(i, i)
    local c = colours[(i - 1) % #colours + 1]
    local y = m + letter * 1.05 + ((i % 2 == 0) and -letter * .06 or letter * .04)
    local rot = (i % 2 == 0) and -6 or 5
    defs = defs .. svg.vgradient(t.name .. "-l" .. i, svg.lighten(c, .35), c)
    local common = string.format('x="%g" y="%g" font-family="Quicksand" font-weight="bold" font-size="%g" text-anchor="middle" ' ..
      'transform="rotate(%g %g %g)"', x, y, letter, rot, x, y - letter * .35)
    body = body .. string.format('<text %s fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round">%s</text>', common,
      svg.hex("white"), svg.hex("white"), letter * .22, ch)
      .. string.format('<text %s fill="url(#%s-l%d)" stroke="%s" stroke-width="%g" stroke-linejoin="round">%s</text>', common,
        t.name, i, svg.hex(svg.darken(c, .3)), letter * .035, ch)
    x = x + letter * .62
  end
  defs, body = shadowed(t.name, defs, body)
  return sprite(t.name, w, h, defs, body)
end

return art
