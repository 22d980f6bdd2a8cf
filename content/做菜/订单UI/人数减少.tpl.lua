-- The minus that rises from the guests' counter when guests leave.
local T = require "kit.template"
local W = require "frontend.widgets"

return T.template(T.object { "人数减少", W.rect({ .5, .5 }, { 0, 40 }, { 120, 60 }),
  W.text("Text", "-1", { .5, .5 }, { 0, 0 }, { 120, 60 }, { fontSize = 44, outline = 4, color = { 1, .35, .3, 1 } }),
})
