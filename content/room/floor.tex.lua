-- Floor tiles: cream and apricot squares with a soft inner line, in a warm grout.
local svg = require "kit.ui.svg"
local function tile(x, y, face, line)
  return svg.rect(x + 2, y + 2, 124, 124, 9, face)
    .. svg.rect(x + 12, y + 12, 104, 104, 6, "none", string.format(' stroke="%s" stroke-width="3"', line))
end
return {
  size = { 256, 256 },
  svg = svg.document(256, 256, "", svg.rect(0, 0, 256, 256, 0, "#e0aa78")
    .. tile(0, 0, "#ffefd2", "#fff6e4") .. tile(128, 128, "#ffefd2", "#fff6e4")
    .. tile(128, 0, "#f5b878", "#f8c68e") .. tile(0, 128, "#f5b878", "#f8c68e")),
}
