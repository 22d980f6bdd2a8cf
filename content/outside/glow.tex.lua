-- A soft round glow, white at its heart and fading to nothing at its rim: lamp light on the pavement and
-- round the lanterns at night.
local svg = require "kit.ui.svg"
local defs = '<radialGradient id="g"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/>' ..
  '<stop offset=".35" stop-color="#ffffff" stop-opacity=".55"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
return { size = { 128, 128 }, svg = svg.document(128, 128, defs, '<circle cx="64" cy="64" r="64" fill="url(#g)"/>') }
