-- The decoration editor's flat art: the sliding board, the tabs with their pictograms, the cards (blue
-- when free to pick, grey with a tick when in the room), the thumbs-up points and the complete button.
local ui = require "kit.ui"
local svg = ui.svg

-- Pictograms in the unit box, as the theme's own: a thumbs-up, a floor of tiles, a roll of wallpaper,
-- a table with two chairs and a vase of flowers.
function ui.icons.thumb(fill)
  return string.format('<rect x="-0.42" y="-0.06" width="0.22" height="0.5" rx="0.06" fill="%s"/>', fill)
    .. string.format('<path d="M-0.14 -0.06 L0.02 -0.42 Q0.14 -0.5 0.16 -0.3 L0.1 -0.1 L0.36 -0.1 Q0.48 -0.08 0.44 0.06 '
      .. 'L0.34 0.38 Q0.3 0.46 0.2 0.46 L-0.14 0.46 Z" fill="%s"/>', fill)
end
function ui.icons.floor(fill)
  local s = ""
  for i = 0, 1 do
    for j = 0, 1 do
      s = s .. string.format('<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="%s"/>',
        -0.05 + (i - j) * 0.22, -0.18 + (i + j) * 0.14, 0.17 + (i - j) * 0.22, -0.04 + (i + j) * 0.14,
        -0.05 + (i - j) * 0.22, 0.1 + (i + j) * 0.14, -0.27 + (i - j) * 0.22, -0.04 + (i + j) * 0.14, fill)
    end
  end
  return s
end
function ui.icons.wall(fill)
  return string.format('<rect x="-0.36" y="-0.4" width="0.5" height="0.8" rx="0.06" fill="%s"/>', fill)
    .. string.format('<circle cx="0.22" cy="-0.26" r="0.16" fill="%s"/>', fill)
    .. string.format('<rect x="0.06" y="-0.26" width="0.32" height="0.66" rx="0.04" fill="%s"/>', fill)
end
function ui.icons.chair(fill)
  return string.format('<rect x="-0.4" y="-0.12" width="0.8" height="0.14" rx="0.06" fill="%s"/>', fill)
    .. string.format('<rect x="-0.06" y="0" width="0.12" height="0.42" fill="%s"/>', fill)
    .. string.format('<rect x="-0.22" y="0.34" width="0.44" height="0.08" rx="0.04" fill="%s"/>', fill)
    .. string.format('<circle cx="0" cy="-0.3" r="0.12" fill="%s"/>', fill)
end
function ui.icons.vase(fill)
  return string.format('<path d="M-0.18 -0.06 Q-0.34 0.2 -0.16 0.42 L0.16 0.42 Q0.34 0.2 0.18 -0.06 Z" fill="%s"/>', fill)
    .. string.format('<circle cx="-0.16" cy="-0.3" r="0.13" fill="%s"/>', fill)
    .. string.format('<circle cx="0.16" cy="-0.32" r="0.13" fill="%s"/>', fill)
    .. string.format('<circle cx="0" cy="-0.18" r="0.13" fill="%s"/>', fill)
end

-- A pictogram alone, in a colour, for a tab.
local function pictogram(name, icon, colour, size)
  local draw = ui.icons[icon]
  local body = string.format('<g transform="translate(%g %g) scale(%g)" fill-opacity="0.3">%s</g>', size / 2, size / 2 + 3,
    size * 0.8, draw(svg.hex(svg.darken(colour, 0.5))))
    .. string.format('<g transform="translate(%g %g) scale(%g)">%s</g>', size / 2, size / 2, size * 0.8, draw(svg.hex(colour)))
  return { name = name, size = { size, size }, svg = svg.document(size, size, "", body) }
end

return ui.atlas {
  density = 2,
  ui.panel { name = "board", color = "cream", radius = 34 },
  ui.panel { name = "card_blue", color = 0x62b0f0, radius = 24 },
  ui.panel { name = "card_gray", color = 0xb8aea6, radius = 24 },
  ui.panel { name = "gray_mask", color = 0xf4efe9, radius = 24, rim = 0 },
  ui.round_button { name = "tab_on", color = "yellow", size = 116 },
  ui.round_button { name = "tab_off", color = "white", size = 96 },
  ui.round_button { name = "in_room", color = "green", icon = "check", size = 72 },
  ui.round_button { name = "complete", color = "green", icon = "check", size = 124 },
  ui.round_button { name = "yes", color = "green", icon = "check", size = 88 },
  ui.round_button { name = "no", color = "coral", icon = "close", size = 88 },
  pictogram("icon_floor", "floor", "coral", 64),
  pictogram("icon_wall", "wall", "teal", 64),
  pictogram("icon_chair", "chair", "wood", 64),
  pictogram("icon_vase", "vase", "pink", 64),
  pictogram("thumb", "thumb", "coral", 34),
}
