-- The cook-type badges of the step cards: a small lit disc in the station's colour with a white
-- picture of what the step is cooked with (knife, pot, fryer basket, iron plate, oven, cup).
local ui = require "kit.ui"
local svg = ui.svg

local function fill(f) return string.format('fill="%s"', f) end

-- Each picture is drawn in a unit box centred on 0, 0 (y down), in the colour `f`.
local pictures = {
  -- A kitchen knife: a broad blade with a rounded tip and a handle with two rivets.
  ["切"] = function(f)
    return string.format('<path d="M-0.42,0.06 L0.1,0.06 L0.1,-0.26 Q-0.3,-0.24 -0.42,0.06 Z" %s/>', fill(f))
      .. string.format('<rect x="0.12" y="-0.06" width="0.32" height="0.14" rx="0.06" %s/>', fill(f))
  end,
  -- A pot: a round-bottomed body, its lid and knob, a handle each side, steam above.
  ["煮"] = function(f)
    return string.format('<path d="M-0.3,-0.04 H0.3 V0.2 Q0.3,0.36 0.14,0.36 H-0.14 Q-0.3,0.36 -0.3,0.2 Z" %s/>', fill(f))
      .. string.format('<rect x="-0.36" y="-0.12" width="0.72" height="0.08" rx="0.04" %s/>', fill(f))
      .. string.format('<rect x="-0.46" y="0.02" width="0.14" height="0.07" rx="0.035" %s/>', fill(f))
      .. string.format('<rect x="0.32" y="0.02" width="0.14" height="0.07" rx="0.035" %s/>', fill(f))
      .. string.format('<path d="M-0.1,-0.2 Q-0.16,-0.3 -0.1,-0.4 M0.1,-0.2 Q0.04,-0.3 0.1,-0.4" fill="none" stroke="%s" stroke-width="0.06" stroke-linecap="round"/>', f)
  end,
  -- A frying basket: a wire basket seen from the side, with its long handle.
  ["油炸"] = function(f)
    return string.format('<path d="M-0.36,-0.12 H0.2 L0.14,0.3 H-0.3 Z" fill="none" stroke="%s" stroke-width="0.07" stroke-linejoin="round"/>', f)
      .. string.format('<path d="M-0.2,-0.12 L-0.17,0.3 M-0.06,-0.12 L-0.06,0.3 M0.08,-0.12 L0.05,0.3 M-0.33,0.09 H0.17" fill="none" stroke="%s" stroke-width="0.05"/>', f)
      .. string.format('<path d="M0.2,-0.1 L0.44,-0.34" stroke="%s" stroke-width="0.08" stroke-linecap="round"/>', f)
  end,
  -- An iron plate: a flat pan seen from above at a slant, a fried egg's yolk on it.
  ["铁板"] = function(f)
    return string.format('<ellipse cx="-0.08" cy="0.04" rx="0.32" ry="0.24" %s/>', fill(f))
      .. string.format('<rect x="0.2" y="-0.02" width="0.26" height="0.1" rx="0.05" %s/>', fill(f))
      .. string.format('<circle cx="-0.08" cy="0.04" r="0.09" fill="%s" fill-opacity="0.45"/>', svg.hex("ink"))
  end,
  -- An oven: a box with its glass door, a handle across the top and two knobs.
  ["烤箱"] = function(f)
    return string.format('<path d="M-0.38,-0.3 H0.38 V0.34 H-0.38 Z M-0.28,-0.08 V0.24 H0.28 V-0.08 Z" %s fill-rule="evenodd"/>', fill(f))
      .. string.format('<circle cx="-0.18" cy="-0.19" r="0.05" fill="%s" fill-opacity="0.45"/>', svg.hex("ink"))
      .. string.format('<circle cx="0.0" cy="-0.19" r="0.05" fill="%s" fill-opacity="0.45"/>', svg.hex("ink"))
  end,
  -- A cup with a straw.
  ["饮料机"] = function(f)
    return string.format('<path d="M-0.24,-0.14 H0.24 L0.17,0.38 H-0.17 Z" %s/>', fill(f))
      .. string.format('<rect x="-0.28" y="-0.22" width="0.56" height="0.09" rx="0.045" %s/>', fill(f))
      .. string.format('<path d="M0.04,-0.2 L0.12,-0.44 H0.26" fill="none" stroke="%s" stroke-width="0.07" stroke-linecap="round" stroke-linejoin="round"/>', f)
  end,
}

local colours = { ["切"] = "green", ["煮"] = "blue", ["油炸"] = "yellow", ["铁板"] = "red", ["烤箱"] = "coral", ["饮料机"] = "teal" }

-- A badge 56 across (drawn for a 34-unit slot at density 2, so its edge stays crisp).
local function badge(kind)
  local size, m = 56, 6
  local full = size + 2 * m
  local c = colours[kind]
  local cx, cy, r = full / 2, full / 2, size / 2
  local defs, body = svg.clay_disc("badge-" .. c, cx, cy, r, c, { rim = 4, lip = 3 })
  local draw = pictures[kind]
  body = body
    .. string.format('<g transform="translate(%g %g) scale(%g)" fill-opacity="0.35">%s</g>', cx, cy + 2, size * 0.62,
      draw(svg.hex(svg.darken(c, 0.45))))
    .. string.format('<g transform="translate(%g %g) scale(%g)">%s</g>', cx, cy, size * 0.62, draw(svg.hex("white")))
  return { name = kind, size = { full, full }, svg = svg.document(full, full, defs, body) }
end

return ui.atlas {
  density = 2,
  badge("切"), badge("煮"), badge("油炸"), badge("铁板"), badge("烤箱"), badge("饮料机"),
}
