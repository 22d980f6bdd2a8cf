-- The wiping brush: a round white dab, solid in the middle and soft at its rim.
local svg = require "kit.ui.svg"
return {
  size = { 64, 64 },
  svg = svg.document(64, 64, '<radialGradient id="b"><stop offset="0.7" stop-color="#fff" stop-opacity="1"/>'
    .. '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>', '<circle cx="32" cy="32" r="31" fill="url(#b)"/>'),
}
