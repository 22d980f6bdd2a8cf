-- The light running over hot oil: a few soft curved glints on clear ground, fading out well inside the
-- square, so the square itself never shows as it turns.
local svg = require "kit.ui.svg"
local defs = table.concat {
  '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="3.5"/></filter>',
}
local body = table.concat {
  '<g filter="url(#soft)" fill="none" stroke="#ffffff" stroke-linecap="round">',
  '<path d="M 60 96 Q 110 62 170 78" stroke-width="9" stroke-opacity=".8"/>',
  '<path d="M 84 176 Q 130 196 182 160" stroke-width="6" stroke-opacity=".6"/>',
  '<path d="M 170 112 Q 190 128 186 150" stroke-width="5" stroke-opacity=".5"/>',
  '<path d="M 66 132 Q 70 150 84 158" stroke-width="4" stroke-opacity=".45"/>',
  '</g>',
}
return { size = { 256, 256 }, svg = svg.document(256, 256, defs, body) }
