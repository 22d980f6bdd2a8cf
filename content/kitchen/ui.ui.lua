-- The kitchen's UI art: the Done button of a step's bar, the cards of the step line, the bar's blocks
-- and marker, the small strip of a step card, the score faces and the finished dish's burst.
local ui = require "kit.ui"
local art = require "frontend.art"
local svg = ui.svg

-- A score face: a round yellow face in a white rim, its mouth down (sad), straight (so-so) or up
-- (happy). Seen small on a done step's card, its marks are bold: round eyes with a shine, and a happy
-- face's eyes closed in two smiling arcs over a wide open smile, so it reads as done at a glance.
local function face(name, mouth, happy)
  local size = 96
  local ink = svg.hex("ink")
  local body = string.format('<circle cx="48" cy="50" r="40" fill="%s" stroke="white" stroke-width="6"/>', svg.hex("yellow"))
  if happy then
    body = body .. string.format('<path d="M 24 46 Q 33 34 42 46 M 54 46 Q 63 34 72 46" fill="none" stroke="%s" stroke-width="7" ' ..
                                 'stroke-linecap="round"/>', ink)
      .. string.format('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>', mouth, svg.hex("coral"), ink)
      .. string.format('<circle cx="22" cy="60" r="7" fill="%s" fill-opacity="0.7"/><circle cx="74" cy="60" r="7" fill="%s" fill-opacity="0.7"/>',
                       svg.hex("pink"), svg.hex("pink"))
  else
    body = body .. string.format('<circle cx="33" cy="43" r="8" fill="%s"/><circle cx="63" cy="43" r="8" fill="%s"/>', ink, ink)
      .. '<circle cx="35.5" cy="40" r="2.8" fill="white"/><circle cx="65.5" cy="40" r="2.8" fill="white"/>'
      .. string.format('<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>', mouth, ink)
  end
  -- Drawn at half its design size: a card shows it about 44 across, and a picture four times larger than
  -- where it is drawn loses its thin marks to the sampling.
  local half = size / 2
  return { name = name, size = { half, half }, svg = svg.document(half, half, "", '<g transform="scale(.5)">' .. body .. '</g>') }
end

return ui.atlas {
  density = 2,
  ui.round_button { name = "button_done", color = "green", icon = "check", size = 96 },
  ui.panel { name = "step_card", color = "cream", radius = 22 },
  ui.panel { name = "step_card_dark", color = 0xd9c7a8, radius = 22 },
  ui.pill { name = "bar_block", color = "white", height = 30, gloss = false, rim = 3, shadow = false },
  ui.pill { name = "strip", color = "white", height = 14, gloss = false, rim = 0, shadow = false, lip = 2 },
  ui.round_button { name = "marker", color = "red", size = 72, rim = 6 },
  face("face_sad", "M32 72 Q48 58 64 72"),
  face("face_soso", "M34 66 L62 66"),
  face("face_happy", "M29 57 L67 57 Q64 79 48 79 Q32 79 29 57 Z", true),
  -- The finished dish's burst: a warm glow, soft rays that turn behind the dish, and twinkles round it.
  art.glow { name = "burst_glow", color = 0xfff2b0, opacity = .95 },
  art.soft_rays { name = "soft_rays", size = 320, rays = 14 },
  art.twinkle { name = "twinkle", color = 0xfff6c0 },
}
