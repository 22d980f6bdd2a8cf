-- The game's shared UI art: round buttons, panels, bars, counters, badges and number sprites.
local ui = require "kit.ui"

return ui.atlas {
  density = 2,
  ui.round_button { name = "button_play", color = "green", icon = "play" },
  ui.round_button { name = "button_pause", color = "blue", icon = "pause", size = 88 },
  ui.round_button { name = "button_close", color = "red", icon = "close", size = 88 },
  ui.round_button { name = "button_home", color = "yellow", icon = "home" },
  ui.round_button { name = "button_ok", color = "green", icon = "check" },
  ui.round_button { name = "button_plus", color = "green", icon = "plus", size = 72, rim = 4 },
  ui.panel { name = "panel", color = "cream" },
  ui.pill { name = "bar_track", color = 0xe9d9bd, height = 34, gloss = false, light = 0.1, dark = 0.08 },
  ui.pill { name = "bar_fill", color = "green", height = 24, rim = 0, shadow = false, lip = 4 },
  -- The same fill at its own length, inside a 380-unit track, for a bar that fills by cutting its
  -- picture: a stretched short pill keeps its clear margins and floats inside the track.
  ui.pill { name = "bar_fill_long", color = "green", height = 24, width = 344, margin = 0, rim = 0, shadow = false, lip = 4 },
  ui.pill { name = "counter", color = 0x6e3f2c, height = 58, gloss = false, light = 0.12, dark = 0.3, lip = 3 },
  ui.coin { name = "coin" },
  ui.star { name = "star" },
  ui.star { name = "star_empty", color = 0xd8c8ae },
  ui.ring { name = "ring_track", color = 0xe4ecd6, size = 132, width = 11 },
  ui.ring { name = "ring", color = "green", size = 132, width = 11 },
  ui.bubble { name = "bubble" },
  ui.digits { prefix = "digit_" },
}
