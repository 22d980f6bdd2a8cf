-- The garden seen through the inn's open window, drawn as a pattern: a pale sky, a dark hedge, bamboo,
-- a red maple and a stone lantern on moss. `evening` draws it at dusk, the sky orange and the lantern lit.
local svg = require "kit.ui.svg"
return function(evening)
  local sky = evening and { "#ffb070", "#ffd8a0" } or { "#a8ddf4", "#e4f6fb" }
  local body = {
    '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="' .. sky[1]
      .. '"/><stop offset="1" stop-color="' .. sky[2] .. '"/></linearGradient></defs>',
    '<rect width="128" height="256" fill="url(#sky)"/>',
    '<ellipse cx="64" cy="190" rx="110" ry="60" fill="' .. (evening and "#5a7a44" or "#6cae54") .. '"/>',
    '<rect x="0" y="200" width="128" height="56" fill="' .. (evening and "#4a6a3a" or "#5a9a48") .. '"/>',
  }
  for i, x in ipairs { 14, 30, 104, 118 } do
    body[#body + 1] = string.format('<rect x="%d" y="20" width="7" height="200" rx="3" fill="%s"/>', x,
                                    evening and "#5c8a3c" or "#7cbc4c")
    for y = 40, 200, 34 do
      body[#body + 1] = string.format('<rect x="%d" y="%d" width="9" height="3" fill="#4c8a34"/>', x - 1, y + i * 3)
    end
  end
  body[#body + 1] = '<circle cx="70" cy="110" r="30" fill="' .. (evening and "#e0402c" or "#f0583e") .. '"/>'
  body[#body + 1] = '<circle cx="52" cy="124" r="20" fill="' .. (evening and "#c8302a" or "#e04a38") .. '"/>'
  body[#body + 1] = '<rect x="66" y="130" width="6" height="80" fill="#6e3f26"/>'
  -- The stone lantern.
  body[#body + 1] = '<rect x="50" y="196" width="30" height="8" fill="#a8a4a0"/><rect x="58" y="176" width="14" height="22" fill="#b8b4ae"/>'
  body[#body + 1] = '<rect x="54" y="168" width="22" height="10" fill="' .. (evening and "#ffe08a" or "#c8c4be") .. '"/>'
  body[#body + 1] = '<path d="M46 168 L65 154 L84 168 Z" fill="#9a9690"/>'
  return { size = { 128, 256 }, svg = svg.document(128, 256, "", table.concat(body)) }
end
