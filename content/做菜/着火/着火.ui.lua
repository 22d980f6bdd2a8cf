-- The kitchen fire's art: the two choices (the chef puts it out, or the player takes the extinguisher),
-- the flame badge over the panel and the red alarm shine around the screen.
local ui = require "kit.ui"
local svg = ui.svg

local function shine()
  local w, h = 320, 180
  local defs = '<radialGradient id="shine" cx="50%" cy="50%" r="70%">'
    .. '<stop offset="55%" stop-color="#f0483e" stop-opacity="0"/>'
    .. '<stop offset="100%" stop-color="#f0483e" stop-opacity="0.75"/></radialGradient>'
  return { name = "shine", size = { w, h }, svg = svg.document(w, h, defs, string.format('<rect width="%d" height="%d" fill="url(#shine)"/>', w, h)) }
end

return ui.atlas {
  density = 2,
  ui.round_button { name = "fire_chef", color = "green", icon = "hat", size = 150 },
  ui.round_button { name = "fire_self", color = "red", icon = "extinguisher", size = 150 },
  ui.round_button { name = "fire_badge", color = "yellow", icon = "flame", size = 120 },
  shine(),
}
