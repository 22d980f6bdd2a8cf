-- The Western room's five floors and five wallpapers as repeating 256-unit SVG tiles. The room's
-- textures and the catalogue's swatch icons draw from the same tiles, so a card shows what it lays.
local svg = require "kit.ui.svg"

local P = {}

local function rect(x, y, w, h, r, fill, extra) return svg.rect(x, y, w, h, r, fill, extra) end
local function circle(x, y, r, fill)
  return string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', x, y, r, fill)
end

-- Floors -----------------------------------------------------------------------------------------------
P.floors = {
  -- 1: cream and apricot squares with a soft inner line, in a warm grout.
  function()
    local function tile(x, y, face, line)
      return rect(x + 2, y + 2, 124, 124, 9, face)
        .. rect(x + 12, y + 12, 104, 104, 6, "none", string.format(' stroke="%s" stroke-width="3"', line))
    end
    return rect(0, 0, 256, 256, 0, "#e0aa78") .. tile(0, 0, "#ffefd2", "#fff6e4") .. tile(128, 128, "#ffefd2", "#fff6e4")
      .. tile(128, 0, "#f5b878", "#f8c68e") .. tile(0, 128, "#f5b878", "#f8c68e")
  end,
  -- 2: honey wooden planks, staggered, with a darker seam and a knot or two.
  function()
    local s = rect(0, 0, 256, 256, 0, "#b8743e")
    local faces = { "#e9a85c", "#f0b56a", "#e29c52", "#edae62" }
    for row = 0, 3 do
      local y = row * 64
      local off = (row % 2) * 96
      for k = -1, 1 do
        s = s .. rect(off + k * 192 + 3, y + 3, 186, 58, 6, faces[row + 1])
      end
      s = s .. circle((off + 60) % 256, y + 30, 5, "#c98a4a")
    end
    return s
  end,
  -- 3: sky blue and white checks.
  function()
    local s = rect(0, 0, 256, 256, 0, "#dceefc")
    for i = 0, 3 do
      for j = 0, 3 do
        if (i + j) % 2 == 0 then s = s .. rect(i * 64 + 2, j * 64 + 2, 60, 60, 6, "#7db8ee") end
      end
    end
    return s
  end,
  -- 4: mint diamonds on cream, a little pink dot where four meet.
  function()
    local s = rect(0, 0, 256, 256, 0, "#fff4de")
    for i = 0, 2 do
      for j = 0, 2 do
        local cx, cy = i * 128, j * 128
        s = s .. string.format('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="#9fe0b8"/>', cx, cy - 56, cx + 56, cy,
          cx, cy + 56, cx - 56, cy)
      end
    end
    return s .. circle(64, 64, 9, "#ff9aa8") .. circle(192, 192, 9, "#ff9aa8") .. circle(192, 64, 9, "#ff9aa8")
      .. circle(64, 192, 9, "#ff9aa8")
  end,
  -- 5: pink terrazzo: rosy ground with cream, coral and mint chips.
  function()
    local s = rect(0, 0, 256, 256, 0, "#ffc4c4")
    local chips = { { 30, 40, "#fff6e4" }, { 90, 20, "#f2604c" }, { 160, 50, "#9fe0b8" }, { 220, 30, "#fff6e4" },
                    { 50, 120, "#9fe0b8" }, { 130, 110, "#fff6e4" }, { 200, 140, "#f2604c" }, { 20, 200, "#f2604c" },
                    { 100, 190, "#fff6e4" }, { 170, 220, "#9fe0b8" }, { 240, 200, "#fff6e4" }, { 128, 250, "#fff6e4" } }
    for _, c in ipairs(chips) do s = s .. circle(c[1], c[2], 10, c[3]) .. circle((c[1] + 60) % 256, (c[2] + 70) % 256, 5, c[3]) end
    return s
  end,
}

-- Wallpapers -------------------------------------------------------------------------------------------
local function flower(x, y, petal, heart)
  local s = ""
  for i = 0, 4 do
    local a = math.rad(i * 72)
    s = s .. circle(x + 11 * math.sin(a), y + 11 * math.cos(a), 8, petal)
  end
  return s .. circle(x, y, 6, heart)
end

P.walls = {
  -- 1: two teal stripes with pale lines between, and small white flowers.
  function()
    return rect(0, 0, 256, 256, 0, "#8fdfd2") .. rect(0, 0, 128, 256, 0, "#a9ebde")
      .. rect(125, 0, 6, 256, 0, "#d8faf0") .. rect(-3, 0, 6, 256, 0, "#d8faf0") .. rect(253, 0, 6, 256, 0, "#d8faf0")
      .. flower(64, 64, "#ffffff", "#ffd24a") .. flower(192, 192, "#ffffff", "#ffd24a")
  end,
  -- 2: sunny yellow with big white polka dots.
  function()
    return rect(0, 0, 256, 256, 0, "#ffd86a") .. circle(64, 64, 22, "#fff6de") .. circle(192, 192, 22, "#fff6de")
      .. circle(192, 64, 10, "#ffe9a8") .. circle(64, 192, 10, "#ffe9a8")
  end,
  -- 3: pink with white hearts.
  function()
    local function heart(x, y, fill)
      return string.format('<path d="M%g %g c-14 -14 -30 2 -16 18 l16 16 l16 -16 c14 -16 -2 -32 -16 -18 z" fill="%s"/>',
        x, y - 8, fill)
    end
    return rect(0, 0, 256, 256, 0, "#ffb0bc") .. rect(0, 0, 256, 128, 0, "#ffbcc6") .. heart(64, 64, "#fff4f4")
      .. heart(192, 192, "#fff4f4") .. heart(192, 64, "#ff8fa0") .. heart(64, 192, "#ff8fa0")
  end,
  -- 4: pale blue sky with white clouds and yellow stars.
  function()
    local function cloud(x, y)
      return circle(x - 18, y + 4, 14, "#ffffff") .. circle(x, y - 6, 18, "#ffffff") .. circle(x + 18, y + 4, 14, "#ffffff")
        .. rect(x - 30, y + 2, 60, 16, 8, "#ffffff")
    end
    local function star(x, y)
      local pts = {}
      for i = 0, 9 do
        local r = i % 2 == 0 and 12 or 5
        local a = math.rad(i * 36 - 90)
        pts[#pts + 1] = string.format("%g,%g", x + r * math.cos(a), y + r * math.sin(a))
      end
      return string.format('<polygon points="%s" fill="#ffd24a"/>', table.concat(pts, " "))
    end
    return rect(0, 0, 256, 256, 0, "#bfe2ff") .. cloud(70, 70) .. cloud(190, 190) .. star(190, 60) .. star(60, 190)
  end,
  -- 5: lilac and cream stripes with a leafy vine.
  function()
    local s = rect(0, 0, 256, 256, 0, "#e6d6ff")
    for i = 0, 3 do s = s .. rect(i * 64 + 40, 0, 24, 256, 0, "#fff4e6") end
    for i = 0, 3 do
      local y = i * 64 + 32
      s = s .. string.format('<ellipse cx="%g" cy="%g" rx="10" ry="5" fill="#7cc86a" transform="rotate(-30 %g %g)"/>',
        20, y, 20, y)
    end
    return s
  end,
}

--- A texture asset of floor or wall `i`.
function P.texture(kind, i)
  return { size = { 256, 256 }, svg = svg.document(256, 256, "", P[kind][i]()) }
end

--- A catalogue swatch sprite: the tile inside a rounded, rimmed frame.
function P.swatch(kind, i, name)
  local size = 140
  local id = "sw" .. kind .. i
  local defs = string.format('<clipPath id="%s"><rect x="8" y="8" width="%d" height="%d" rx="22"/></clipPath>', id,
    size - 16, size - 16)
  local body = string.format('<g clip-path="url(#%s)"><g transform="translate(8 8) scale(%g)">%s</g></g>', id,
    (size - 16) / 256, P[kind][i]())
    .. string.format('<rect x="8" y="8" width="%d" height="%d" rx="22" fill="none" stroke="#ffffff" stroke-width="6"/>',
      size - 16, size - 16)
  return { name = name, size = { size, size }, svg = svg.document(size, size, defs, body) }
end

return P
