-- The screen blur's mask behind the order slips (white: soft, black: sharp): the room stays sharp in a
-- wide oval round the middle of the view and softens towards the edges and the slips along the top.
local svg = require "kit.ui.svg"
local defs = '<radialGradient id="m" cx="0.5" cy="0.58" r="0.62">'
  .. '<stop offset="0.45" stop-color="#000"/><stop offset="1" stop-color="#fff"/></radialGradient>'
return {
  size = { 128, 128 },
  svg = svg.document(128, 128, defs, '<rect x="0" y="0" width="128" height="128" fill="url(#m)"/>'),
}
