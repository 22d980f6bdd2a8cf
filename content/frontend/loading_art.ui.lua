-- The loading screen's flat art: backdrops, loading dots, the match badge, sun, moon and clouds of the
-- day pass, the glow and burst behind the cooking chef. A page of its own, so the screen that stands
-- between two scenes holds little besides what they hold.
local ui = require "kit.ui"
local art = require "frontend.art"

return ui.atlas {
  density = 2,
  art.backdrop { name = "backdrop_warm", top = 0xffe9b8, bottom = 0xffc98a },
  art.backdrop { name = "backdrop_sky", top = 0x7ecbf2, bottom = 0xd8f2ff },
  art.backdrop { name = "backdrop_dusk", top = 0x4a5fa8, bottom = 0xf2a07a },
  art.backdrop { name = "backdrop_mint", top = 0xbff0e4, bottom = 0x7fd8c8 },
  art.backdrop { name = "backdrop_red", top = 0xff8a78, bottom = 0xf0483e },
  art.backdrop { name = "backdrop_blue", top = 0x8cc4ff, bottom = 0x4a9be8 },
  art.glow { name = "glow" },
  art.dot { name = "dot_red", color = "red" },
  art.dot { name = "dot_yellow", color = "yellow" },
  art.dot { name = "dot_teal", color = "teal" },
  art.word_badge { name = "vs", word = "VS", color = "yellow" },
  art.sun { name = "sun" },
  art.moon { name = "moon" },
  art.cloud { name = "cloud" },
  art.burst { name = "burst", color = 0xfff2b0 },
}
