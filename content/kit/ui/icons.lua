-- White pictograms for buttons, drawn in a box 1 unit across centred on the origin (y down, as in SVG),
-- so a button scales them to its face. Each is one SVG fragment taking its colour as `fill`.
local icons = {}

local function polygon(points, fill, round)
  local list = {}
  for _, p in ipairs(points) do list[#list + 1] = string.format("%g,%g", p[1], p[2]) end
  return string.format('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>',
    table.concat(list, " "), fill, fill, round)
end

local function lines(segments, fill, width)
  local out = {}
  for _, s in ipairs(segments) do
    out[#out + 1] = string.format('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>',
      s[1], s[2], s[3], s[4], fill, width)
  end
  return table.concat(out)
end

function icons.play(fill)
  return polygon({{-0.26, -0.4}, {-0.26, 0.4}, {0.4, 0}}, fill, 0.16)
end

function icons.pause(fill)
  return string.format('<rect x="-0.36" y="-0.4" width="0.24" height="0.8" rx="0.12" fill="%s"/>', fill)
    .. string.format('<rect x="0.12" y="-0.4" width="0.24" height="0.8" rx="0.12" fill="%s"/>', fill)
end

function icons.close(fill)
  return lines({{-0.3, -0.3, 0.3, 0.3}, {-0.3, 0.3, 0.3, -0.3}}, fill, 0.24)
end

function icons.plus(fill)
  return lines({{-0.36, 0, 0.36, 0}, {0, -0.36, 0, 0.36}}, fill, 0.26)
end

function icons.minus(fill)
  return lines({{-0.36, 0, 0.36, 0}}, fill, 0.26)
end

function icons.check(fill)
  return string.format('<polyline points="-0.34,0.02 -0.1,0.28 0.36,-0.26" fill="none" stroke="%s" stroke-width="0.26" stroke-linecap="round" stroke-linejoin="round"/>', fill)
end

function icons.home(fill)
  return polygon({{-0.42, -0.02}, {0, -0.42}, {0.42, -0.02}, {0.3, -0.02}, {0.3, 0.38}, {-0.3, 0.38}, {-0.3, -0.02}}, fill, 0.12)
end

-- A five-pointed star of outer radius 1 (tips) with inner radius `inner`, first tip up.
function icons.star_points(inner)
  local points = {}
  for i = 0, 9 do
    local a = -math.pi / 2 + i * math.pi / 5
    local r = (i % 2 == 0) and 1 or (inner or 0.48)
    points[#points + 1] = {r * math.cos(a), r * math.sin(a)}
  end
  return points
end

function icons.star(fill)
  local pts = icons.star_points(0.5)
  for _, p in ipairs(pts) do p[1], p[2] = p[1] * 0.42, p[2] * 0.42 + 0.02 end
  return polygon(pts, fill, 0.1)
end

-- A chef's hat: three puffs over a band.
function icons.hat(fill)
  return string.format('<circle cx="-0.2" cy="-0.08" r="0.2" fill="%s"/><circle cx="0.2" cy="-0.08" r="0.2" fill="%s"/>', fill, fill)
    .. string.format('<circle cx="0" cy="-0.2" r="0.24" fill="%s"/>', fill)
    .. string.format('<rect x="-0.26" y="0" width="0.52" height="0.34" rx="0.06" fill="%s"/>', fill)
end

-- A fire extinguisher: a round-topped body, its handle and the hose curling out.
function icons.extinguisher(fill)
  return string.format('<rect x="-0.2" y="-0.2" width="0.34" height="0.6" rx="0.12" fill="%s"/>', fill)
    .. string.format('<rect x="-0.12" y="-0.34" width="0.18" height="0.16" rx="0.04" fill="%s"/>', fill)
    .. string.format('<path d="M0.04,-0.3 Q0.3,-0.4 0.36,-0.12" fill="none" stroke="%s" stroke-width="0.09" stroke-linecap="round"/>', fill)
end

-- A flame: a teardrop with a notch.
function icons.flame(fill)
  return string.format('<path d="M0,-0.42 C0.18,-0.2 0.34,-0.02 0.3,0.16 C0.26,0.36 0.12,0.42 0,0.42 C-0.12,0.42 -0.28,0.34 -0.3,0.14 C-0.32,-0.04 -0.14,-0.12 -0.06,-0.3 C-0.02,-0.14 0.06,-0.1 0.1,-0.02 C0.12,-0.16 0.06,-0.3 0,-0.42 Z" fill="%s"/>', fill)
end

-- A padlock: a round shackle over a body with a keyhole cut through.
function icons.lock(fill)
  return string.format('<path d="M-0.19,-0.02 V-0.16 A0.19,0.19 0 0 1 0.19,-0.16 V-0.02" fill="none" stroke="%s" stroke-width="0.12"/>', fill)
    .. string.format('<path d="M-0.3,-0.04 H0.3 V0.34 Q0.3,0.4 0.24,0.4 H-0.24 Q-0.3,0.4 -0.3,0.34 Z M0,0.08 A0.07,0.07 0 1 0 0.001,0.08 Z M-0.03,0.12 H0.03 V0.26 H-0.03 Z" fill="%s" fill-rule="evenodd"/>', fill)
end

function icons.polygon(points, fill, round) return polygon(points, fill, round) end

return icons
