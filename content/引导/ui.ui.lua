-- The tutorial hole's frames: a glowing white rounded outline, solid or dashed, that stretches to any
-- hole by its corners. Outside the outline the frame is the mask's own shade, so the hole is rounded
-- like its outline instead of showing the square corners the dark panels round it leave. The glow is the
-- same outline alone, for lighting up a thing on the open screen (the kitchen's next step card).
local ui = require "kit.ui"
local svg = ui.svg

-- The dark panels' colour (引导遮罩控制.tpl.lua), in 8-bit steps.
local shade, shadeOpacity = 0x140a14, .62

local function frame(name, dash, open)
  local w, r, stroke = 96, 26, 7
  local inner = w - 2 * stroke
  local body = open and "" or string.format(
    '<path d="M0 0 H%d V%d H0 Z M%d %d H%d A%d %d 0 0 1 %d %d V%d A%d %d 0 0 1 %d %d H%d A%d %d 0 0 1 %d %d V%d '
      .. 'A%d %d 0 0 1 %d %d Z" fill="%s" fill-opacity="%g" fill-rule="evenodd"/>',
    w, w, stroke + r, stroke, w - stroke - r, r, r, w - stroke, stroke + r, w - stroke - r, r, r, w - stroke - r, w - stroke,
    stroke + r, r, r, stroke, w - stroke - r, stroke + r, r, r, stroke + r, stroke, svg.hex(shade), shadeOpacity)
  body = body .. string.format(
    '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-opacity="0.45" stroke-width="%d"/>'
      .. '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="white" stroke-width="%d"%s/>',
    stroke, stroke, inner, inner, r, svg.hex("yellow"), stroke * 2,
    stroke, stroke, inner, inner, r, stroke,
    dash and ' stroke-dasharray="14 10" stroke-linecap="round"' or "")
  local edge = r + stroke + 2
  return { name = name, size = { w, w }, border = { edge, edge, edge, edge }, svg = svg.document(w, w, "", body) }
end

return ui.atlas { density = 2, frame("frame", false), frame("frame_dashed", true), frame("glow", false, true) }
