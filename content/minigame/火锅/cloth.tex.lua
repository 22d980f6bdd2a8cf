-- Hotpot's table cloth: teal and white checks.
local svg = require "kit.ui.svg"
return {
  size = { 64, 64 },
  svg = svg.document(64, 64, "", svg.rect(0, 0, 64, 64, 0, "#fffaf2")
    .. svg.rect(0, 0, 32, 64, 0, "#2fb9b0", ' fill-opacity=".5"') .. svg.rect(0, 0, 64, 32, 0, "#2fb9b0", ' fill-opacity=".5"')),
}
