-- A wisp of steam as the steam over a pan draws it: a soft white stroke that curls up in an S, faint at
-- both ends, on clear ground. The particle's colour tints and fades it.
local svg = require "kit.ui.svg"
local defs = table.concat {
  '<linearGradient id="fade" x1="0" y1="1" x2="0" y2="0">',
  '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>',
  '<stop offset=".3" stop-color="#ffffff" stop-opacity="1"/>',
  '<stop offset=".75" stop-color="#ffffff" stop-opacity="1"/>',
  '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>',
}
local body = '<path d="M34 62 C18 50 48 36 32 24 C20 15 38 8 30 2" fill="none" stroke="url(#fade)" ' ..
             'stroke-width="6" stroke-linecap="round"/>'
return { size = { 64, 64 }, svg = svg.document(64, 64, defs, body) }
