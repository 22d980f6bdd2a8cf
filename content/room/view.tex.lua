-- The view from the window: sky, sun, a cloud, two green hills and an apple tree.
local svg = require "kit.ui.svg"
local function circle(x, y, r, fill) return string.format('<circle cx="%g" cy="%g" r="%g" fill="%s"/>', x, y, r, fill) end
local defs = '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6cc8ff"/>'
  .. '<stop offset="1" stop-color="#e0f8ff"/></linearGradient>'
return {
  size = { 256, 256 },
  svg = svg.document(256, 256, defs, svg.rect(0, 0, 256, 256, 0, "url(#sky)") .. circle(196, 58, 26, "#fff09a")
    .. circle(60, 70, 20, "#fff") .. circle(86, 62, 26, "#fff") .. circle(112, 74, 16, "#fff") .. svg.rect(50, 70, 70, 20, 10, "#fff")
    .. circle(40, 330, 170, "#a4e47a") .. circle(230, 350, 170, "#7cd05c") .. svg.rect(172, 160, 9, 40, 3, "#a8683c")
    .. circle(176, 146, 28, "#48b860") .. circle(166, 140, 5, "#ff6a5c") .. circle(187, 152, 5, "#ff6a5c")),
}
