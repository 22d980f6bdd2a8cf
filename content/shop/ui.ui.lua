-- The appliance drawer's flat art: its tray, the tabs, the cards (yellow for the cookers owned for good,
-- white for those bought), the coin badge, the uses bar and the cooldown ring.
local ui = require "kit.ui"
return ui.atlas {
  density = 2,
  ui.panel { name = "tray", color = "cream", radius = 34 },
  ui.panel { name = "tab", color = "teal", radius = 26 },
  ui.panel { name = "tab_open", color = "yellow", radius = 26 },
  ui.panel { name = "card", color = "white", radius = 22 },
  ui.panel { name = "card_gold", color = "yellow", radius = 22 },
  ui.panel { name = "mask", color = "ink", radius = 22 },
  ui.pill { name = "track", color = "cream", height = 22 },
  -- The uses bar's fills, cut at the share of uses left: drawn at the bar's own length.
  ui.pill { name = "green", color = "green", height = 20, width = 122, margin = 2, shadow = false },
  ui.pill { name = "red", color = "red", height = 20, width = 122, margin = 2, shadow = false },
  ui.pill { name = "pinkbar", color = "pink", height = 20, width = 122, margin = 2, shadow = false },
  ui.pill { name = "tag", color = "yellow", height = 40 },
  ui.coin { name = "coin", size = 44 },
  ui.ring { name = "ring", size = 110, width = 14, color = "teal", rim = 0xffffff },
  ui.round_button { name = "open", color = "coral", icon = "plus", size = 84 },
  ui.round_button { name = "close", color = "coral", icon = "close", size = 84 },
}
