-- Gingham for table cloths: red and white checks.
local svg = require "kit.ui.svg"
return {
  size = { 64, 64 },
  svg = svg.document(64, 64, "", svg.rect(0, 0, 64, 64, 0, "#fffaf2")
    .. svg.rect(0, 0, 32, 64, 0, "#f4483e", ' fill-opacity=".55"') .. svg.rect(0, 0, 64, 32, 0, "#f4483e", ' fill-opacity=".55"')),
}
