-- The mini-games' ways in: the ten games' card pictures, the three modes' pictures, the card frames and
-- the map panel's buttons to the select screen and the priced start.
local ui = require "kit.ui"
local art = require "frontend.select_art"
local front = require "frontend.art"
local names = require "littlegame.names"

local icons = {}
for i, member in ipairs(names.members) do icons[i] = art.game_icon { name = "game_" .. member, game = i - 1 } end

front.symbols.games = function(fill)
  local s = ""
  for _, at in ipairs { { -.55, -.55 }, { .05, -.55 }, { -.55, .05 }, { .05, .05 } } do
    s = s .. string.format('<rect x="%g" y="%g" width=".5" height=".5" rx=".12" fill="%s"/>', at[1], at[2], fill)
  end
  return s
end

return ui.atlas {
  density = 2,
  icons,
  art.mode_picture { name = "mode_challenge", mode = "challenge", color = "red" },
  art.mode_picture { name = "mode_arcade", mode = "arcade", color = "teal" },
  art.mode_picture { name = "mode_two", mode = "two", color = "blue" },
  art.soon { name = "soon" },
  art.select_frame { name = "select_frame" },
  front.symbol_button { name = "button_games", color = "blue", symbol = "games", size = 120 },
  art.card_shape { name = "card_shape" },
  -- The way to the chef challenge beside the three modes.
  ui.round_button { name = "chef_challenge", color = "yellow", icon = "hat", size = 150 },
}
