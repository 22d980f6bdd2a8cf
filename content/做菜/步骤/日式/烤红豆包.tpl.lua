-- The red-bean buns bake on the oven's tray: the pale dough turns a shining golden brown, then chars if
-- left in.
local T = require "kit.template"
local C = T.C
local buns = {}
for i, p in ipairs { { -.045, -.02 }, { .04, -.025 }, { -.005, .035 } } do
  buns[i] = T.object { "Bun" .. i, at = { p[1], .006, p[2] }, C.MeshRenderer { mesh = "food/japanese/bun", materials = { "food/japanese/bun_bake" } } }
end
return T.template(T.object { "烤红豆包",
  C.BakeControl { BakingTray = "Tray", TransitionStart = 0 },
  T.object { "Tray", C.MeshRenderer { mesh = "food/hot/tray" }, buns },
})
