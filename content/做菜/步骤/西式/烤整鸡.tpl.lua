-- The whole chicken roasts on the oven's tray: its pale skin turns golden, then chars if left in.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "烤整鸡",
  C.BakeControl { BakingTray = "Tray", TransitionStart = 0 },
  T.object { "Tray", C.MeshRenderer { mesh = "food/hot/tray" },
    T.object { "Chicken", at = { 0, .006, 0 }, C.MeshRenderer { mesh = "food/hot/chicken", materials = { "food/hot/chicken" } } } },
})
