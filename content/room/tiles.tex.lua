-- Kitchen tiles behind the hatch: yellow bricks in white grout.
local svg = require "kit.ui.svg"
return {
  size = { 128, 128 },
  svg = svg.document(128, 128, "", svg.rect(0, 0, 128, 128, 0, "#fffdf6") .. svg.rect(3, 3, 122, 58, 10, "#ffe08e")
    .. svg.rect(-61, 67, 122, 58, 10, "#ffe6a2") .. svg.rect(67, 67, 122, 58, 10, "#ffe6a2")),
}
