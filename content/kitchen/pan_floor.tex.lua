-- The frying pan's floor as seen from above: dark metal, a shade lighter in a ring where it rises into
-- the wall, with a warm film of hot oil round its middle. It multiplies the floor's own colour, a lighter
-- tone of the pan's inside; the light on it is drawn over it (kitchen/pan_glint).
local svg = require "kit.ui.svg"
local defs = table.concat {
  '<radialGradient id="metal" cx="50%" cy="50%" r="50%">',
  '<stop offset="0" stop-color="#82808a"/>',
  '<stop offset=".72" stop-color="#8e8c96"/>',
  '<stop offset=".9" stop-color="#a8a6b2"/>',
  '<stop offset="1" stop-color="#b4b2be"/>',
  '</radialGradient>',
  '<radialGradient id="oil" cx="50%" cy="50%" r="50%">',
  '<stop offset="0" stop-color="#f6d272" stop-opacity=".5"/>',
  '<stop offset=".7" stop-color="#f0c868" stop-opacity=".32"/>',
  '<stop offset="1" stop-color="#f0c868" stop-opacity="0"/>',
  '</radialGradient>',
  '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="9"/></filter>',
}
local body = { '<rect width="256" height="256" fill="url(#metal)"/>',
  -- The oil film, uneven round the middle.
  '<g filter="url(#soft)"><ellipse cx="132" cy="124" rx="86" ry="78" fill="url(#oil)"/>',
  '<ellipse cx="96" cy="160" rx="40" ry="30" fill="#f6d272" fill-opacity=".35"/></g>',
}
return { size = { 256, 256 }, svg = svg.document(256, 256, defs, table.concat(body)) }
