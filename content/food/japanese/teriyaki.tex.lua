-- Teriyaki sauce as it lies on the food: a glossy red-brown with darker streaks of the brush.
local svg = require "kit.ui.svg"
local strokes = {}
for i = 0, 7 do
  strokes[#strokes + 1] = string.format('<path d="M0 %d C 40 %d, 88 %d, 128 %d" stroke="#5a2208" stroke-width="5" stroke-opacity=".55" fill="none"/>',
    8 + i * 16, 2 + i * 16, 14 + i * 16, 8 + i * 16)
end
return { size = { 128, 128 }, svg = svg.document(128, 128, "", '<rect width="128" height="128" fill="#8a3a12"/>' .. table.concat(strokes)) }
