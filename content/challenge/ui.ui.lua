-- The cook challenge's art: the VS badge, the finished check, the winner's mark, the opponent window's
-- frame, the timer's pill, the stage mask's darkness round a lit oval, and the red alarm shine.
local ui = require "kit.ui"
local svg = ui.svg

local function vs()
  local w, h = 300, 220
  local body = '<polygon points="150,8 186,70 258,54 214,112 290,150 206,160 222,212 150,176 78,212 94,160 10,150 86,112 42,54 114,70" fill="#FFC83A" stroke="#FFFAF2" stroke-width="10" stroke-linejoin="round"/>'
    .. '<text x="150" y="142" font-family="Quicksand" font-weight="bold" font-size="92" text-anchor="middle" fill="#F0483E" stroke="#3A2226" stroke-width="6" paint-order="stroke">VS</text>'
  return { name = "vs", size = { w, h }, svg = svg.document(w, h, "", body) }
end

local function mask()
  local w, h = 320, 180
  local defs = '<radialGradient id="stage" cx="50%" cy="56%" r="62%">'
    .. '<stop offset="38%" stop-color="#1a0c14" stop-opacity="0"/>'
    .. '<stop offset="72%" stop-color="#1a0c14" stop-opacity="0.9"/>'
    .. '<stop offset="100%" stop-color="#1a0c14" stop-opacity="1"/></radialGradient>'
  return { name = "mask", size = { w, h }, svg = svg.document(w, h, defs, string.format('<rect width="%d" height="%d" fill="url(#stage)"/>', w, h)) }
end

local function shine()
  local w, h = 320, 180
  local defs = '<radialGradient id="shine" cx="50%" cy="50%" r="70%">'
    .. '<stop offset="55%" stop-color="#f0483e" stop-opacity="0"/>'
    .. '<stop offset="100%" stop-color="#f0483e" stop-opacity="0.7"/></radialGradient>'
  return { name = "shine", size = { w, h }, svg = svg.document(w, h, defs, string.format('<rect width="%d" height="%d" fill="url(#shine)"/>', w, h)) }
end

local function frame(name, color)
  local s = 236
  local body = string.format('<rect x="8" y="8" width="220" height="220" rx="44" fill="none" stroke="%s" stroke-width="14"/>', svg.hex(color))
    .. '<rect x="15" y="15" width="206" height="206" rx="38" fill="none" stroke="#FFFAF2" stroke-width="4"/>'
  return { name = name, size = { s, s }, svg = svg.document(s, s, "", body) }
end

-- The card behind a live picture: the frame's own rounded shape, filled (tinted by the card), so no square
-- corner shows past the frame's round ones.
local function frame_fill(name)
  local s = 236
  return { name = name, size = { s, s }, svg = svg.document(s, s, "", '<rect x="8" y="8" width="220" height="220" rx="44" fill="#FFFFFF"/>') }
end

return ui.atlas {
  density = 2,
  vs(), mask(), shine(),
  frame("frame_player", "blue"), frame("frame_ai", "red"), frame_fill("frame_fill"),
  ui.round_button { name = "check", color = "green", icon = "check", size = 120 },
  ui.round_button { name = "win", color = "yellow", icon = "star", size = 150 },
  ui.round_button { name = "back", color = "yellow", icon = "home", size = 100 },
  ui.pill { name = "timer", color = 0x6e3f2c, height = 70, gloss = false, light = 0.12, dark = 0.3, lip = 3 },
  ui.panel { name = "board", color = "cream" },
  ui.panel { name = "side_player", color = 0x4a9be8 },
  ui.panel { name = "side_ai", color = 0xf0483e },
}
