-- The tutorial hole's frames: a glowing white rounded outline, solid or dashed, that stretches to any
-- hole by its corners.
local ui = require "kit.ui"
local svg = ui.svg

local function frame(name, dash)
  local w, r, stroke = 96, 26, 7
  local body = string.format(
    '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-opacity="0.45" stroke-width="%d"/>'
      .. '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="white" stroke-width="%d"%s/>',
    stroke, stroke, w - 2 * stroke, w - 2 * stroke, r, svg.hex("yellow"), stroke * 2,
    stroke, stroke, w - 2 * stroke, w - 2 * stroke, r, stroke,
    dash and ' stroke-dasharray="14 10" stroke-linecap="round"' or "")
  local edge = r + stroke + 2
  return { name = name, size = { w, w }, border = { edge, edge, edge, edge }, svg = svg.document(w, w, "", body) }
end

return ui.atlas { density = 2, frame("frame", false), frame("frame_dashed", true) }
