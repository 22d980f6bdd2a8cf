-- The fryer's oil as seen from above: clear pale gold in the middle, where the basket and the food show
-- through, deepening to amber towards the tub's walls, with a soft sheen across it. It multiplies the
-- oil's own gold and its see-through.
local svg = require "kit.ui.svg"
local defs = table.concat {
  '<radialGradient id="oil" cx="50%" cy="50%" r="62%">',
  '<stop offset="0" stop-color="#ffffff" stop-opacity=".62"/>',
  '<stop offset=".55" stop-color="#fff0c4" stop-opacity=".78"/>',
  '<stop offset="1" stop-color="#e29a32" stop-opacity="1"/>',
  '</radialGradient>',
  '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="7"/></filter>',
}
local body = table.concat {
  '<rect width="256" height="256" fill="url(#oil)"/>',
  '<g filter="url(#soft)" fill="#ffffff">',
  '<ellipse cx="92" cy="70" rx="62" ry="11" fill-opacity=".85" transform="rotate(-18 92 70)"/>',
  '<ellipse cx="178" cy="196" rx="36" ry="7" fill-opacity=".6" transform="rotate(-18 178 196)"/>',
  '</g>',
}
return { size = { 256, 256 }, svg = svg.document(256, 256, defs, body) }
