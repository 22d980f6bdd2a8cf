-- The inn's five floors with the carpet laid on each, and its five wallpapers, each a set of four: the
-- plaster (A), the wainscot below it (B), the frieze above it (C) and the paper of the windows. All are
-- repeating 256-unit SVG tiles; the room's textures and the catalogue's swatches draw from the same
-- tiles, so a card shows what it lays.
local svg = require "kit.ui.svg"

local P = {}

local function rect(x, y, w, h, r, fill, extra) return svg.rect(x, y, w, h, r, fill, extra) end
local function circle(x, y, r, fill, extra)
  return string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>', x, y, r, fill, extra or "")
end
local function path(d, fill, extra) return string.format('<path d="%s" fill="%s"%s/>', d, fill, extra or "") end

-- Tatami mats: two mats a tile, woven in fine lines, edged with a cloth border.
local function tatami(face, weave, border)
  local s = rect(0, 0, 256, 256, 0, border)
  for _, m in ipairs { { 6, 6, 116, 244 }, { 134, 6, 116, 244 } } do
    s = s .. rect(m[1], m[2], m[3], m[4], 3, face)
    for y = m[2] + 6, m[2] + m[4] - 4, 6 do s = s .. rect(m[1] + 2, y, m[3] - 4, 1.5, 0, weave) end
  end
  return s
end
-- Planks of `faces`, staggered, with dark seams.
local function planks(seam, faces, grain)
  local s = rect(0, 0, 256, 256, 0, seam)
  for row = 0, 3 do
    local off = (row % 2) * 128
    for k = -1, 1 do s = s .. rect(off + k * 256 + 2, row * 64 + 2, 252, 60, 3, faces[row + 1]) end
    s = s .. rect(20 + off % 200, row * 64 + 22, 120, 2, 1, grain) .. rect(60 + off % 150, row * 64 + 42, 90, 2, 1, grain)
  end
  return s
end
-- Overlapping wave scales in rings of `colours` on `ground`.
local function waves(ground, colours, r)
  local s = rect(0, 0, 256, 256, 0, ground)
  for row = 0, 256 / (r / 2) do
    for col = -1, 256 / r + 1 do
      local cx = col * r + (row % 2) * r / 2
      local cy = row * r / 2
      for k, c in ipairs(colours) do s = s .. circle(cx, cy, r / 2 * (1 - (k - 1) * .25), c) end
    end
  end
  return s
end
-- Five-petalled blossoms scattered over `ground`.
local function blossoms(ground, petal, heart, spots)
  local s = rect(0, 0, 256, 256, 0, ground)
  for _, p in ipairs(spots) do
    for i = 0, 4 do
      local a = math.rad(i * 72 + p[3])
      s = s .. circle(p[1] + math.sin(a) * 9 * p[4], p[2] - math.cos(a) * 9 * p[4], 7 * p[4], petal)
    end
    s = s .. circle(p[1], p[2], 4 * p[4], heart)
  end
  return s
end
local scatter = { { 40, 40, 0, 1 }, { 170, 70, 20, 1.2 }, { 100, 150, 40, .9 }, { 220, 190, 10, 1 }, { 30, 210, 30, 1.1 },
                  { 150, 235, 50, .8 } }
-- The hemp-leaf star lattice in lines of `line` on `ground`.
local function asanoha(ground, line)
  local s = rect(0, 0, 256, 256, 0, ground)
  local w = ' stroke="' .. line .. '" stroke-width="3"'
  for y = 0, 256, 64 do
    for x = 0, 256, 64 do
      s = s .. path(string.format("M%g %g L%g %g M%g %g L%g %g M%g %g L%g %g", x, y, x + 64, y + 64, x + 64, y, x, y + 64,
        x + 32, y, x + 32, y + 64), "none", w)
    end
  end
  return s
end

-- Floors -----------------------------------------------------------------------------------------------
P.floors = {
  -- 1: fresh green tatami with black borders.
  function() return tatami("#cfd98a", "#b9c46e", "#2a2a2a") end,
  -- 2: pale cypress boards.
  function() return planks("#c99a62", { "#f2d6a4", "#eccb92", "#f5dcae", "#efd09a" }, "#d9b27a") end,
  -- 3: golden tatami with red borders.
  function() return tatami("#e8cf7a", "#d4b862", "#b8302a") end,
  -- 4: dark polished boards.
  function() return planks("#3a2418", { "#7a4a30", "#6e4028", "#845236", "#744630" }, "#5a3422") end,
  -- 5: grey stone pavers laid in a running bond.
  function()
    local s = rect(0, 0, 256, 256, 0, "#8a8478")
    for row = 0, 3 do
      local off = (row % 2) * 64
      for k = -1, 2 do s = s .. rect(off + k * 128 + 3, row * 64 + 3, 122, 58, 8, row % 2 == 0 and "#c8c2b6" or "#bdb6a8") end
    end
    return s
  end,
}

-- Carpets, one on each floor, under the tables --------------------------------------------------------
P.carpets = {
  function() return rect(0, 0, 256, 256, 0, "#c8302a") .. rect(0, 0, 256, 14, 0, "#f0c860") .. rect(0, 242, 256, 14, 0, "#f0c860") end,
  function() return waves("#2e4a8a", { "#ffffff", "#2e4a8a", "#6a8ed0" }, 64) end,
  function() return blossoms("#fff0e6", "#f7a8bc", "#f0c860", scatter) end,
  function() return asanoha("#3f7a4c", "#a8d08a") end,
  function()
    local s = rect(0, 0, 256, 256, 0, "#5a3a7a")
    for y = 32, 256, 64 do
      for x = 32, 256, 64 do s = s .. circle(x + (y % 128 == 32 and 0 or 32), y, 18, "none", ' stroke="#f0c860" stroke-width="5"') end
    end
    return s
  end,
}

-- Wallpapers: each a plaster, a wainscot, a frieze and a window paper ----------------------------------
local function plaster(ground, fleck)
  local s = rect(0, 0, 256, 256, 0, ground)
  for i = 0, 40 do s = s .. circle((i * 73) % 256, (i * 131) % 256, 1.5 + (i % 3), fleck) end
  return s
end
local function wainscot(board, seam)
  local s = rect(0, 0, 256, 256, 0, seam)
  for i = 0, 7 do s = s .. rect(i * 32 + 2, 0, 28, 256, 2, board) end
  return s
end
local function frieze(ground, line)
  return rect(0, 0, 256, 256, 0, ground) .. rect(0, 40, 256, 8, 0, line) .. rect(0, 208, 256, 8, 0, line)
end
local function shoji(paper, frame)
  local s = rect(0, 0, 256, 256, 0, paper)
  for i = 0, 3 do s = s .. rect(i * 64 - 3, 0, 6, 256, 0, frame) .. rect(0, i * 64 - 3, 256, 6, 0, frame) end
  return s
end
P.walls = {
  { -- 1: cream plaster over cedar boards.
    A = function() return plaster("#f6ead2", "#eadcbe") end, B = function() return wainscot("#a8744a", "#6a4430") end,
    C = function() return frieze("#e8d8b8", "#6a4430") end, window = function() return shoji("#fff6e4", "#6a4430") end },
  { -- 2: green bamboo stems over dark boards.
    A = function()
      local s = rect(0, 0, 256, 256, 0, "#e6efcc")
      for i = 0, 3 do
        local x = 18 + i * 64
        s = s .. rect(x, 0, 22, 256, 8, "#8ab85a")
        for y = 30, 256, 80 do s = s .. rect(x - 2, y + i * 10, 26, 5, 2, "#5a8a3a") end
      end
      return s
    end,
    B = function() return wainscot("#4a3a2a", "#2a2018") end, C = function() return frieze("#cfe0a8", "#3a5a2a") end,
    window = function() return shoji("#f8fbe8", "#3a5a2a") end },
  { -- 3: pink blossoms over red lacquer.
    A = function() return blossoms("#fdf2ee", "#f7b2c6", "#f0c860", scatter) end,
    B = function() return wainscot("#b8403a", "#7a2a22") end, C = function() return frieze("#f7d6de", "#b8403a") end,
    window = function() return shoji("#fff4f4", "#b8403a") end },
  { -- 4: blue waves over pale boards.
    A = function() return waves("#e4eef8", { "#ffffff", "#cfe0f2", "#9ab8e0" }, 64) end,
    B = function() return wainscot("#d8c0a0", "#9a7a5a") end, C = function() return frieze("#2e4a8a", "#f0c860") end,
    window = function() return shoji("#f4f8ff", "#2e4a8a") end },
  { -- 5: gold leaf with a hemp-leaf lattice over black lacquer.
    A = function() return asanoha("#f0d27a", "#d8b050") end, B = function() return wainscot("#2a1a16", "#000000") end,
    C = function() return frieze("#d8b050", "#2a1a16") end, window = function() return shoji("#fff8e0", "#2a1a16") end },
}

local function draw(kind, i, part)
  if kind == "walls" then return P.walls[i][part or "A"]() end
  return P[kind][i]()
end

--- A texture asset of floor, carpet or wallpaper `i` (a wallpaper's `part`: "A", "B", "C" or "window").
function P.texture(kind, i, part)
  return { size = { 256, 256 }, svg = svg.document(256, 256, "", draw(kind, i, part)) }
end

--- A catalogue card's picture: the tile inside a rounded, rimmed frame; a floor shows its carpet laid
--- across it, a wallpaper its wainscot below.
function P.swatch(kind, i)
  local size = 140
  local id = "sw" .. kind .. i
  local defs = string.format('<clipPath id="%s"><rect x="8" y="8" width="%d" height="%d" rx="22"/></clipPath>', id,
    size - 16, size - 16)
  local scale = (size - 16) / 256
  local body = string.format('<g clip-path="url(#%s)"><g transform="translate(8 8) scale(%g)">%s</g>', id, scale, draw(kind, i))
  if kind == "floors" then
    body = body .. string.format('<g transform="translate(8 %g) scale(%g %g)">%s</g>', 8 + (size - 16) * .3, scale, scale * .4,
      P.carpets[i]())
  else
    body = body .. string.format('<g transform="translate(8 %g) scale(%g %g)">%s</g>', 8 + (size - 16) * .68, scale, scale * .32,
      P.walls[i].B())
  end
  body = body .. "</g>" .. string.format('<rect x="8" y="8" width="%d" height="%d" rx="22" fill="none" stroke="#ffffff" stroke-width="6"/>',
    size - 16, size - 16)
  return { size = { size, size }, svg = svg.document(size, size, defs, body) }
end

return P
