-- The six table-and-chair sets of the Western room, each with a cloth and chairs of its own: the plain
-- ones first, the finer ones (worth more thumbs-up) last. A cloth is a repeating picture; a chair is its
-- wood and its cushion.
local svg = require "kit.ui.svg"

local S = {}

local function gingham(ground, check)
  return svg.rect(0, 0, 64, 64, 0, ground) .. svg.rect(0, 0, 32, 64, 0, check, ' fill-opacity=".55"')
    .. svg.rect(0, 0, 64, 32, 0, check, ' fill-opacity=".55"')
end
local function dots(ground, dot, r)
  local s = svg.rect(0, 0, 64, 64, 0, ground)
  for _, p in ipairs { { 16, 16 }, { 48, 48 }, { 48, 16, .6 }, { 16, 48, .6 } } do
    s = s .. string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', p[1], p[2], r * (p[3] or 1), dot)
  end
  return s
end
local function stripes(ground, stripe, thin)
  return svg.rect(0, 0, 64, 64, 0, ground) .. svg.rect(8, 0, 16, 64, 0, stripe)
    .. svg.rect(40, 0, 16, 64, 0, stripe) .. svg.rect(30, 0, 4, 64, 0, thin)
end

-- name = the set; cloth = its picture, drawn on white and tinted by `tint`
-- (the cloth's own colour, which is also all a card's small picture of the set shows); trim = the
-- cloth's hem; top = the table's wood; chairs = { wood, cushion } in seat order.
S.sets = {
  { name = "桌椅1", cloth = gingham("#ffffff", "#f4483e"), tint = 0xffe6e0, trim = "red",
    chairs = { { "wood", "green" }, { "wood", "blue" } } },
  { name = "桌椅2", cloth = gingham("#ffffff", "#3f8ee0"), tint = 0xd6e8fc, trim = "blue",
    chairs = { { "white", "blue" } } },
  { name = "桌椅3", cloth = gingham("#ffffff", "#ffa81e"), tint = 0xfff0c0, trim = "yellow",
    chairs = { { "wood", "green" } } },
  { name = "桌椅4", cloth = dots("#ffffff", "#52bfae", 7), tint = 0xb4eee2, trim = "teal", top = "darkWood",
    chairs = { { "darkWood", "coral" }, { "darkWood", "teal" } } },
  { name = "桌椅5", cloth = dots("#ffffff", "#ff6f88", 9), tint = 0xffc8d0, trim = "pink",
    chairs = { { "white", "pink" }, { "white", "yellow" } } },
  { name = "桌椅6", cloth = stripes("#ffffff", "#9a84e6", "#ffffff"), tint = 0xe8defc, trim = 0x8a70d8,
    top = "darkWood", chairs = { { "darkWood", "yellow" }, { "darkWood", 0x8a70d8 } } },
}

function S.find(name)
  for _, s in ipairs(S.sets) do if s.name == name then return s end end
  error("no table set " .. name)
end

-- The chair model's name for a wood and a cushion.
function S.chairName(wood, cushion)
  local c = type(cushion) == "number" and string.format("%06x", cushion) or cushion
  return "椅子_" .. wood .. "_" .. c
end

return S
