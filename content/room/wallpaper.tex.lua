-- Wallpaper: two teal stripes with pale lines between, and small white flowers.
local svg = require "kit.ui.svg"
local function flower(x, y)
  local s = ""
  for i = 0, 4 do
    local a = math.rad(i * 72)
    s = s .. string.format('<circle cx="%g" cy="%g" r="8" fill="#ffffff"/>', x + 11 * math.sin(a), y + 11 * math.cos(a))
  end
  return s .. string.format('<circle cx="%g" cy="%g" r="6" fill="#ffd24a"/>', x, y)
end
return {
  size = { 256, 256 },
  svg = svg.document(256, 256, "", svg.rect(0, 0, 256, 256, 0, "#8fdfd2") .. svg.rect(0, 0, 128, 256, 0, "#a9ebde")
    .. svg.rect(125, 0, 6, 256, 0, "#d8faf0") .. svg.rect(-3, 0, 6, 256, 0, "#d8faf0") .. svg.rect(253, 0, 6, 256, 0, "#d8faf0")
    .. flower(64, 64) .. flower(192, 192)),
}
