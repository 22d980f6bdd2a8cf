-- The daily menu's flat art: the board, the dish cards, price tags, the buttons, the coin and the reward
-- card's timer disc.
local ui = require "kit.ui"
local svg = ui.svg

-- The board's own cream, clear at the top and solid at the bottom: laid over the grid's lower edge, the
-- row the scroll cuts dissolves into the board instead of ending on a hard line.
local BOARD_CREAM = "#fff2d7"
local fade = { name = "fade", size = { 16, 64 }, svg = svg.document(16, 64,
  '<linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">' ..
  '<stop offset="0" stop-color="' .. BOARD_CREAM .. '" stop-opacity="0"/>' ..
  '<stop offset="0.6" stop-color="' .. BOARD_CREAM .. '" stop-opacity="0.45"/>' ..
  '<stop offset="1" stop-color="' .. BOARD_CREAM .. '" stop-opacity="1"/></linearGradient>',
  '<rect x="0" y="0" width="16" height="64" fill="url(#fade)"/>') }
return ui.atlas {
  density = 2,
  ui.panel { name = "board", color = "cream", radius = 34 },
  ui.panel { name = "card", color = "white", radius = 22 },
  ui.panel { name = "card_reward", color = "yellow", radius = 22 },
  ui.pill { name = "tag", color = "yellow", height = 34 },
  ui.pill { name = "total", color = "white", height = 56 },
  ui.round_button { name = "confirm", color = "green", icon = "check", size = 120 },
  ui.round_button { name = "decorate", color = "pink", icon = "plus", size = 96 },
  ui.round_button { name = "medal", color = "yellow", icon = "star", size = 96 },
  ui.round_button { name = "close", color = "coral", icon = "close", size = 80 },
  ui.round_button { name = "lock", color = "blue", icon = "lock", size = 72 },
  ui.round_button { name = "picked", color = "green", icon = "check", size = 72 },
  ui.coin { name = "coin", size = 76 },
  ui.coin { name = "coin_big", size = 200 },
  ui.star { name = "star", size = 56 },
  ui.star { name = "hand", size = 30, color = "coral" },
  ui.ring { name = "ring", size = 120, width = 14, color = "yellow", rim = 0xffffff },
  -- The reward card's wait as a picture: a disc over the coin that empties like a sweeping clock hand.
  ui.ring { name = "timer_pie", size = 120, width = 56, color = "teal" },
  ui.panel { name = "slot", color = "white", radius = 60 },
  fade,
}
