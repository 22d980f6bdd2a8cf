-- The meat roll bakes on the oven's tray: its pale pastry turns golden brown, then chars if left in.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "烤肉卷",
  C.BakeControl { BakingTray = "Tray", TransitionStart = 0 },
  T.object { "Tray", C.MeshRenderer { mesh = "food/hot/tray" },
    T.object { "Roll", at = { 0, .006, 0 }, rot = { 0, 8, 0 },
      C.MeshRenderer { mesh = "food/hot/meat_roll", materials = { "food/hot/dough" } } } },
})
