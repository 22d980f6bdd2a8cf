-- The kitchen's UI art: the Done button of a step's bar, the cards of the step line, the bar's blocks
-- and marker, and the small strip of a step card.
local ui = require "kit.ui"
local svg = ui.svg

-- A score face: a round yellow face, its mouth down (sad), straight (so-so) or up (happy).
local function face(name, mouth, cheeks)
  local size = 96
  local body = string.format('<circle cx="48" cy="50" r="40" fill="%s" stroke="white" stroke-width="5"/>', svg.hex("yellow"))
    .. string.format('<circle cx="34" cy="44" r="5.5" fill="%s"/><circle cx="62" cy="44" r="5.5" fill="%s"/>',
                     svg.hex("ink"), svg.hex("ink"))
    .. string.format('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>', mouth, svg.hex("ink"))
  if cheeks then
    body = body .. string.format('<circle cx="24" cy="58" r="6" fill="%s" fill-opacity="0.6"/><circle cx="72" cy="58" r="6" fill="%s" fill-opacity="0.6"/>',
                                 svg.hex("pink"), svg.hex("pink"))
  end
  return { name = name, size = { size, size }, svg = svg.document(size, size, "", body) }
end

return ui.atlas {
  density = 2,
  ui.round_button { name = "button_done", color = "green", icon = "check", size = 96 },
  ui.panel { name = "step_card", color = "cream", radius = 22 },
  ui.panel { name = "step_card_dark", color = 0xd9c7a8, radius = 22 },
  ui.pill { name = "bar_block", color = "white", height = 30, gloss = false, rim = 3, shadow = false },
  ui.pill { name = "strip", color = "white", height = 14, gloss = false, rim = 0, shadow = false, lip = 2 },
  ui.round_button { name = "marker", color = "red", size = 72, rim = 6 },
  face("face_sad", "M32 70 Q48 56 64 70"),
  face("face_soso", "M34 64 L62 64"),
  face("face_happy", "M30 60 Q48 78 66 60", true),
}
