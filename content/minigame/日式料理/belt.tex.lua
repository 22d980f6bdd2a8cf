-- The plate belt's band: dark grey slats with pale grooves between them.
local svg = require "kit.ui.svg"
return {
  size = { 64, 64 },
  svg = svg.document(64, 64, "", svg.rect(0, 0, 64, 64, 0, "#4a5058") .. svg.rect(0, 0, 6, 64, 0, "#a8b0ba")
    .. svg.rect(32, 0, 3, 64, 0, "#5c636c")),
}
