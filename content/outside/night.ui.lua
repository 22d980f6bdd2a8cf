-- The night between two days, painted flat: a deep sky that warms towards the rooftops, the street's
-- houses as dark shapes with warm lit windows, the restaurant in their middle under its awning with the
-- door's lamp, and the soft light the lamp throws. Sizes are canvas units (the canvas is 768 high).
local ui = require "kit.ui"
local svg = ui.svg

local kStreetWidth, kStreetHeight, kGround = 2000, 340, 318
local kFar, kNear = 0x2c2f6e, 0x1b1c47
local kWindow, kWindowDim = 0xffc964, 0x6e5f96

local function sprite(name, w, h, defs, body)
  return { name = name, size = { w, h }, svg = svg.document(w, h, defs, body) }
end

local function rect(x, y, w, h, fill, extra)
  return string.format('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"%s/>', x, y, w, h, svg.hex(fill), extra or "")
end

--- The sky from the dark top to a dusky violet just above the roofs.
local function sky()
  local defs = '<linearGradient id="sky-g" x1="0" y1="0" x2="0" y2="1">' ..
    string.format('<stop offset="0" stop-color="%s"/><stop offset=".45" stop-color="%s"/>', svg.hex(0x10153f), svg.hex(0x222c74)) ..
    string.format('<stop offset=".72" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>', svg.hex(0x4f4792), svg.hex(0x8a6aa2))
  return sprite("sky", 16, 256, defs, '<rect width="16" height="256" fill="url(#sky-g)"/>')
end

--- A soft warm round of light (the lamp's glow, the light on the pavement).
local function glow(name, colour, opacity)
  local defs = string.format('<radialGradient id="%s-g"><stop offset="0" stop-color="%s" stop-opacity="%g"/>' ..
    '<stop offset=".45" stop-color="%s" stop-opacity="%g"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>',
    name, svg.hex(colour), opacity, svg.hex(colour), opacity * .4, svg.hex(colour))
  return sprite(name, 128, 128, defs, string.format('<circle cx="64" cy="64" r="64" fill="url(#%s-g)"/>', name))
end

-- A steady run of numbers, so the street is the same at every bake.
local function sequence(seed)
  local s = seed
  return function(lo, hi)
    s = (s * 1103515245 + 12345) % 2147483648
    return lo + (s >> 8) % (hi - lo + 1)
  end
end

--- One house: a body with a pitched or flat roof (and maybe a chimney), its windows lit or dark.
local function house(x, w, h, colour, lit, dim, next)
  local top = kGround - h
  local out = rect(x, top, w, h, colour)
  local roof = next(0, 2)
  if roof == 0 then
    out = out .. string.format('<polygon points="%g,%g %g,%g %g,%g" fill="%s"/>', x - 8, top + 1, x + w / 2, top - w * .42,
      x + w + 8, top + 1, svg.hex(colour))
  elseif roof == 1 then
    out = out .. rect(x - 6, top - 10, w + 12, 12, colour)
  else
    out = out .. string.format('<path d="M %g %g Q %g %g %g %g Z" fill="%s"/>', x - 4, top + 1, x + w / 2, top - w * .55,
      x + w + 4, top + 1, svg.hex(colour))
  end
  if next(0, 1) == 1 then out = out .. rect(x + w * .7, top - w * .38, 16, w * .36, colour) end
  local cols, rows = math.max(1, (w - 24) // 42), math.max(1, (h - 40) // 56)
  local gapX = (w - cols * 24) / (cols + 1)
  for r = 0, rows - 1 do
    for c = 0, cols - 1 do
      local wx, wy = x + gapX + c * (24 + gapX), top + 26 + r * 56
      if next(0, 9) < lit then
        out = out .. string.format('<circle cx="%g" cy="%g" r="30" fill="url(#window-glow)"/>', wx + 12, wy + 15)
          .. rect(wx, wy, 24, 30, kWindow, ' rx="4"') .. rect(wx + 10.5, wy, 3, 30, colour) .. rect(wx, wy + 13.5, 24, 3, colour)
      elseif next(0, 9) < dim then
        out = out .. rect(wx, wy, 24, 30, kWindowDim, ' rx="4" fill-opacity=".55"')
      end
    end
  end
  return out
end

--- The restaurant in the street's middle: its front, the big lit window, the door, the striped awning
--- and the sign on its top; the lamp stands at the door's side.
local function restaurant(cx)
  local w, h = 300, 214
  local x, top = cx - w / 2, kGround - h
  local wall = 0x2d2458
  local out = rect(x, top, w, h, wall) .. rect(x - 10, top - 14, w + 20, 18, svg.darken(wall, .25), ' rx="6"')
  -- The sign on the roof.
  out = out .. rect(cx - 70, top - 56, 140, 44, 0x5a3a2a, ' rx="12"') .. rect(cx - 62, top - 49, 124, 30, 0xe9a85c, ' rx="8"')
    .. string.format('<circle cx="%g" cy="%g" r="9" fill="%s"/>', cx, top - 34, svg.hex(0xf0483e))
  -- The window and the door glow from inside.
  out = out .. string.format('<rect x="%g" y="%g" width="%g" height="%g" rx="10" fill="url(#shop-light)"/>', x + 24, top + 92, 150, 96)
    .. rect(x + 24 + 73, top + 92, 4, 96, wall) .. rect(x + 24, top + 138, 150, 4, wall)
    .. rect(x + 196, top + 96, 76, h - 96, 0xffb24a, ' rx="10"') .. rect(x + 204, top + 104, 60, 44, 0xffe7a8, ' rx="8"')
    .. string.format('<circle cx="%g" cy="%g" r="4" fill="%s"/>', x + 258, top + 168, svg.hex(0x7a4a2a))
  -- The awning: red and white stripes, dimmed by the night, with a scalloped edge.
  local stripes, n = "", 10
  local sw = (w + 24) / n
  for i = 0, n - 1 do
    local colour = i % 2 == 0 and svg.mix(0xf0483e, kNear, .3) or svg.mix(0xfffaf2, kNear, .4)
    local sx = x - 12 + i * sw
    stripes = stripes .. string.format('<path d="M %g %g L %g %g L %g %g Q %g %g %g %g Z" fill="%s"/>', sx + 3, top + 34,
      sx + sw + 3, top + 34, sx + sw, top + 70, sx + sw / 2, top + 86, sx, top + 70, svg.hex(colour))
  end
  out = out .. stripes
  -- The lamp by the door.
  local lx = x + w + 34
  out = out .. rect(lx - 4, kGround - 170, 8, 170, 0x121336) .. rect(lx - 14, kGround - 8, 28, 8, 0x121336, ' rx="3"')
    .. string.format('<path d="M %g %g L %g %g L %g %g L %g %g Z" fill="%s"/>', lx - 16, kGround - 172, lx + 16, kGround - 172,
      lx + 10, kGround - 204, lx - 10, kGround - 204, svg.hex(0xffe6a0))
    .. rect(lx - 20, kGround - 212, 40, 9, 0x121336, ' rx="4"') .. rect(lx - 18, kGround - 174, 36, 6, 0x121336, ' rx="3"')
  return out
end

local function street()
  local defs = string.format('<radialGradient id="window-glow"><stop offset="0" stop-color="%s" stop-opacity=".4"/>' ..
    '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>', svg.hex(kWindow), svg.hex(kWindow))
    .. svg.vgradient("shop-light", 0xffe7a8, 0xffb24a)
    .. string.format('<radialGradient id="pavement" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="%s" stop-opacity=".55"/>' ..
      '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>', svg.hex(0xffc964), svg.hex(0xffc964))
  local far, near = "", ""
  local next = sequence(7)
  local x = -20
  while x < kStreetWidth do
    local w = next(120, 190)
    far = far .. house(x, w, next(190, 270), kFar, 2, 5, next)
    x = x + w + next(-10, 20)
  end
  x = -40
  while x < kStreetWidth do
    local w = next(110, 165)
    if x + w > 810 and x < 1230 then
      x = 1230
    else
      near = near .. house(x, w, next(110, 190), kNear, 5, 3, next)
      x = x + w + next(14, 40)
    end
  end
  local ground = rect(0, kGround, kStreetWidth, kStreetHeight - kGround, 0x15163a)
    .. string.format('<ellipse cx="%g" cy="%g" rx="240" ry="26" fill="url(#pavement)"/>', 1000, kGround + 4)
  return sprite("street", kStreetWidth, kStreetHeight, defs, far .. near .. restaurant(1000) .. ground)
end

return ui.atlas {
  density = 1,
  sky(),
  street(),
  glow("lamp_glow", 0xffd27a, .7),
}
