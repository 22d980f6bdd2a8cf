-- The kitchen's wall tiles: square mint tiles in white grout, a little lighter at their centres.
local svg = require "kit.ui.svg"
local tile = function(x, y)
  return svg.rect(x + 3, y + 3, 58, 58, 9, "#8fdfd2") .. svg.rect(x + 12, y + 12, 40, 40, 8, "#a9ebde")
end
return {
  size = { 128, 128 },
  svg = svg.document(128, 128, "", svg.rect(0, 0, 128, 128, 0, "#f4fff9") .. tile(0, 0) .. tile(64, 0) .. tile(0, 64) .. tile(64, 64)),
}
