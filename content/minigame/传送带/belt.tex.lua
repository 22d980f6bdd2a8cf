-- Conveyor cut's belt: dark rubber with pale slats across it, one texture width a slat pair.
local svg = require "kit.ui.svg"
return {
  size = { 64, 64 },
  svg = svg.document(64, 64, "", svg.rect(0, 0, 64, 64, 0, "#4a4046")
    .. svg.rect(4, 0, 10, 64, 4, "#8a7c84") .. svg.rect(36, 0, 10, 64, 4, "#8a7c84")),
}
