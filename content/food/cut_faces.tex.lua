-- The insides of the food the knife cuts, one picture a food in a sheet of 4 x 2 squares (see
-- food/faces.lua for where each lies). A cut face is mapped flat over its plane, its outline spanning its
-- square's inner window, so each picture is drawn as a round face filling the window: the skin's colour at
-- the rim and beyond it into the corners, the flesh inside. The last square is white: the food's skin
-- samples it, so the sheet leaves the skin's own colours as they are.
local svg = require "kit.ui.svg"
local faces = require "food.faces"

local SLOT, INSET = faces.SLOT, faces.INSET
local R = SLOT / 2 - INSET -- the face's radius in its square

local defs, body = {}, {}
local function def(s) defs[#defs + 1] = s end
local function add(s) body[#body + 1] = s end

-- A radial gradient `id` through the given stops ({offset, colour}), centred on its shape.
local function radial(id, stops)
  local s = { string.format('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">', id) }
  for _, stop in ipairs(stops) do
    s[#s + 1] = string.format('<stop offset="%g" stop-color="%s"/>', stop[1], svg.hex(stop[2]))
  end
  s[#s + 1] = "</radialGradient>"
  def(table.concat(s))
end
local function fill(f) return type(f) == "string" and ("url(#" .. f .. ")") or svg.hex(f) end
local function circle(cx, cy, r, f, extra)
  return string.format('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"%s/>', cx, cy, r, fill(f), extra or "")
end
local function ellipse(cx, cy, rx, ry, angle, f, extra)
  return string.format('<ellipse cx="0" cy="0" rx="%.2f" ry="%.2f" fill="%s"%s transform="translate(%.2f %.2f) rotate(%.2f)"/>',
    rx, ry, fill(f), extra or "", cx, cy, angle)
end
local function ring(cx, cy, r, width, colour, opacity)
  return string.format('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="none" stroke="%s" stroke-width="%.2f" stroke-opacity="%g"/>',
    cx, cy, r, svg.hex(colour), width, opacity or 1)
end
local function polar(cx, cy, r, degrees)
  local a = math.rad(degrees)
  return cx + r * math.cos(a), cy + r * math.sin(a)
end
-- The square of `name`, filled to its edges with the skin's colour; returns its middle.
local function square(name, skin)
  local x, y = faces.cell(name)
  add(string.format('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>', x, y, SLOT, SLOT, svg.hex(skin)))
  return x + SLOT / 2, y + SLOT / 2
end

-- Tomato: a thin darker skin, the firm wall paler towards a light ring, five seed pockets of pale jelly
-- round a pale heart, the walls between them in the flesh's red, seeds in each pocket.
do
  local cx, cy = square("tomato", 0xd8342a)
  radial("tomatoFlesh", { { 0, 0xffa08c }, { .3, 0xff7c66 }, { .62, 0xf4563f }, { .9, 0xf0493a }, { 1, 0xe63c30 } })
  add(circle(cx, cy, R * .97, "tomatoFlesh"))
  add(ring(cx, cy, R * .8, R * .07, 0xff8a70, .75))
  radial("tomatoJelly", { { 0, 0xffd2b4 }, { .55, 0xffb49a }, { 1, 0xff8e78 } })
  for i = 0, 4 do
    local a = i * 72 - 90
    local px, py = polar(cx, cy, R * .47, a)
    add(ellipse(px, py, R * .25, R * .17, a, 0xe2402f))
    add(ellipse(px, py, R * .22, R * .145, a, "tomatoJelly"))
    for k = -1, 1 do
      local sx, sy = polar(px, py, R * (.06 - math.abs(k) * .03), a + 90 * k)
      sx, sy = polar(sx, sy, R * .05 * k, a + 90)
      add(ellipse(sx, sy, R * .055, R * .03, a + 15 * k, 0xffe27a, ' stroke="#e8b048" stroke-width="1.2"'))
    end
  end
  radial("tomatoHeart", { { 0, 0xffc4ae }, { .7, 0xffa890 }, { 1, 0xff9178 } })
  add(circle(cx, cy, R * .2, "tomatoHeart"))
end

-- Onion: rings from the rim to the heart, white and lilac by turns, each edged by a fine line.
do
  local cx, cy = square("onion", 0xcfa9dc)
  local colours = { 0xf6eaf6, 0xffffff, 0xefdcf2, 0xfff9f4, 0xeddaf0, 0xfffaf2, 0xf2e8c8 }
  for i, colour in ipairs(colours) do
    local r = R * (1 - (i - 1) * .142)
    add(circle(cx, cy, r, colour))
    add(ring(cx, cy, r, 2.4, 0xd9bde2, .9))
  end
end

-- Carrot: a thin darker skin, the orange flesh, a paler ring round a lighter core.
do
  local cx, cy = square("carrot", 0xe06a14)
  radial("carrotFlesh", { { 0, 0xffc872 }, { .45, 0xffb050 }, { .56, 0xffd28a }, { .64, 0xff9a34 }, { .95, 0xff8a22 }, { 1, 0xf07818 } })
  add(circle(cx, cy, R * .96, "carrotFlesh"))
  for i = 0, 11 do
    local x1, y1 = polar(cx, cy, R * .18, i * 30)
    local x2, y2 = polar(cx, cy, R * .44, i * 30)
    add(string.format('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="#ffd896" stroke-width="1.6" stroke-opacity=".35"/>', x1, y1, x2, y2))
  end
end

-- Potato: starchy cream, a thin brown rim and a faint ring just inside it.
do
  local cx, cy = square("potato", 0xb8844a)
  radial("potatoFlesh", { { 0, 0xfff6d6 }, { .7, 0xfdecb8 }, { .92, 0xf8e2a0 }, { 1, 0xeccf88 } })
  add(circle(cx, cy, R * .95, "potatoFlesh"))
  add(ring(cx, cy, R * .84, 3, 0xf2d68a, .8))
end

-- Strawberry: the red skin, flesh grading from red to pink, a creamy pink heart (never pure white: under
-- the key light it would burn out to a glare) with pale threads running out from it, and seeds just
-- inside the rim.
do
  local cx, cy = square("strawberry", 0xe0302c)
  radial("berryFlesh", { { 0, 0xf4bcb4 }, { .3, 0xf49c96 }, { .55, 0xf87474 }, { .85, 0xee4842 }, { 1, 0xe03632 } })
  add(circle(cx, cy, R * .98, "berryFlesh"))
  for i = 0, 13 do
    local x1, y1 = polar(cx, cy, R * .28, i * 360 / 14)
    local x2, y2 = polar(cx, cy, R * .86, i * 360 / 14 + 6)
    add(string.format('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="#ffd4d0" stroke-width="2.2" stroke-linecap="round" stroke-opacity=".8"/>', x1, y1, x2, y2))
  end
  radial("berryHeart", { { 0, 0xf6d2ca }, { .7, 0xf2c0b8 }, { 1, 0xeeaaa2 } })
  add(ellipse(cx, cy, R * .42, R * .26, 0, "berryHeart"))
  for i = 0, 17 do
    local sx, sy = polar(cx, cy, R * .9, i * 20 + 5)
    add(ellipse(sx, sy, R * .035, R * .022, i * 20 + 95, 0xffe07a))
  end
end

-- Cheese: a mellow yellow, paler at its heart, with a few small holes.
do
  local cx, cy = square("cheese", 0xf6c23c)
  radial("cheeseFlesh", { { 0, 0xffe890 }, { .8, 0xffdc6a }, { 1, 0xffd24a } })
  local x, y = faces.cell("cheese")
  add(string.format('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#cheeseFlesh)"/>', x, y, SLOT, SLOT))
  for _, h in ipairs { { -.4, -.3, .1 }, { .35, -.1, .07 }, { .05, .4, .08 }, { -.2, .15, .05 }, { .5, .45, .05 } } do
    add(circle(cx + h[1] * R, cy + h[2] * R, h[3] * R, 0xf0b83a))
    add(circle(cx + h[1] * R + 1.5, cy + h[2] * R + 1.5, h[3] * R * .8, 0xffd660))
  end
end

-- The white square the skin samples.
do
  local x, y = faces.cell("white")
  add(string.format('<rect x="%d" y="%d" width="%d" height="%d" fill="#ffffff"/>', x, y, SLOT, SLOT))
end

local w, h = faces.COLUMNS * SLOT, faces.ROWS * SLOT
return { size = { w, h }, svg = svg.document(w, h, table.concat(defs), table.concat(body)) }
