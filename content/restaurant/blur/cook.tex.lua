-- The screen blur's mask in the kitchen (white: soft, black: sharp): the worktop stays sharp from edge
-- to edge; the wall behind the order board softens, and so do the far ends of the row.
local svg = require "kit.ui.svg"
local defs = '<linearGradient id="top" x1="0" y1="0" x2="0" y2="1">'
  .. '<stop offset="0" stop-color="#fff"/><stop offset="0.24" stop-color="#fff" stop-opacity="0.8"/>'
  .. '<stop offset="0.36" stop-color="#fff" stop-opacity="0"/></linearGradient>'
  .. '<linearGradient id="side" x1="0" y1="0" x2="1" y2="0">'
  .. '<stop offset="0" stop-color="#fff"/><stop offset="0.07" stop-color="#fff" stop-opacity="0"/>'
  .. '<stop offset="0.93" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff"/></linearGradient>'
return {
  size = { 128, 128 },
  svg = svg.document(128, 128, defs, '<rect x="0" y="0" width="128" height="128" fill="#000"/>'
    .. '<rect x="0" y="0" width="128" height="128" fill="url(#top)"/>'
    .. '<rect x="0" y="0" width="128" height="128" fill="url(#side)"/>'),
}
