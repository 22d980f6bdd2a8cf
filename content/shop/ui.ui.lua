-- The appliance drawer's flat art: its tray, the tabs, the cards (yellow for the cookers owned for good,
-- white for those bought), the coin badge, the uses bar and the cooldown ring.
local ui = require "kit.ui"
local svg = ui.svg

-- The badge of a grade-A cooker, which never catches fire: a flame on a blue disc, struck through in red.
local function nofire(size)
  local m = ui.margin
  local full = size + 2 * m
  local cx, cy, r = full / 2, full / 2 - 2, size / 2
  local defs, body = svg.clay_disc("nofire", cx, cy, r, "blue", { rim = 4, lip = size * 0.06 })
  local flame = function(dy, colour, opacity)
    return string.format('<g transform="translate(%g %g) scale(%g)"%s>%s</g>', cx, cy + dy, size * 0.8,
      opacity and string.format(' fill-opacity="%g"', opacity) or "", ui.icons.flame(svg.hex(colour)))
  end
  body = body .. flame(2, svg.darken("blue", 0.45), 0.35) .. flame(0, "yellow")
  local d = r * 0.56
  body = body .. string.format('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>',
    cx - d, cy - d, cx + d, cy + d, svg.hex("white"), size * 0.15)
  body = body .. string.format('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>',
    cx - d, cy - d, cx + d, cy + d, svg.hex("red"), size * 0.08)
  defs = defs .. svg.shadow_filter("nofire-shadow", 3, 5, 0.42)
  body = string.format('<g filter="url(#nofire-shadow)">%s</g>', body)
  return { name = "nofire", size = { full, full }, svg = svg.document(full, full, defs, body) }
end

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
  nofire(56),
  ui.ring { name = "ring", size = 110, width = 14, color = "teal", rim = 0xffffff },
  ui.round_button { name = "open", color = "coral", icon = "plus", size = 84 },
  ui.round_button { name = "close", color = "coral", icon = "close", size = 84 },
}
