-- The dining room's thought bubbles: a round white bubble with a tail, and the three faces a customer
-- thinks with (laughing with pink cheeks, a plain straight mouth, angry and red with frowning brows).
local ui = require "kit.ui"
local svg = ui.svg

local function face(name, colour, mouth, extra)
  local size = 110
  local body = string.format('<circle cx="55" cy="57" r="46" fill="%s" stroke="white" stroke-width="6"/>', svg.hex(colour))
    .. string.format('<ellipse cx="40" cy="50" rx="6" ry="7.5" fill="%s"/><ellipse cx="70" cy="50" rx="6" ry="7.5" fill="%s"/>',
                     svg.hex("ink"), svg.hex("ink"))
    .. string.format('<circle cx="42" cy="47" r="2.2" fill="white"/><circle cx="72" cy="47" r="2.2" fill="white"/>')
    .. mouth .. (extra or "")
  -- Drawn on a 110 grid and shown 72 across: a face fills the bubble's round part at its own size.
  return { name = name, size = { 72, 72 }, svg = svg.document(size, size, "", body) }
end

local ink = svg.hex("ink")
local cheeks = string.format('<circle cx="28" cy="66" r="8" fill="%s" fill-opacity="0.55"/><circle cx="82" cy="66" r="8" fill="%s" fill-opacity="0.55"/>',
                             svg.hex("pink"), svg.hex("pink"))

return ui.atlas {
  density = 2,
  ui.bubble { name = "bubble", size = 150 },
  face("face_laugh", "yellow",
       string.format('<path d="M34 66 Q55 92 76 66 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>', svg.hex("red"), ink),
       cheeks),
  face("face_plain", 0xffd98a, string.format('<path d="M40 74 L70 74" stroke="%s" stroke-width="5" stroke-linecap="round"/>', ink)),
  face("face_angry", 0xff8a6a,
       string.format('<path d="M38 80 Q55 66 72 80" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>', ink),
       string.format('<path d="M30 36 L48 43 M80 36 L62 43" stroke="%s" stroke-width="5" stroke-linecap="round"/>', ink)),
}
