-- A bubble on a simmering soup or in frying oil, as the bubbles' particles draw it: a bright rim round a
-- faint skin, with a glint at its upper left, on clear ground. The particle's colour tints it.
local svg = require "kit.ui.svg"
local body = table.concat {
  '<circle cx="32" cy="32" r="24" fill="#ffffff" fill-opacity=".22"/>',
  '<circle cx="32" cy="32" r="24" fill="none" stroke="#ffffff" stroke-width="6"/>',
  '<ellipse cx="23" cy="22" rx="7" ry="5" fill="#ffffff" transform="rotate(-35 23 22)"/>',
}
return { size = { 64, 64 }, svg = svg.document(64, 64, "", body) }
