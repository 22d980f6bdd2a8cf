-- The pizza bakes on the oven's tray: a swipe up slides it in, holding the oven's button bakes it faster,
-- its pale crust and cheese turn golden until green and char in red.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "烤披萨",
  C.BakeControl { BakingTray = "Tray", TransitionStart = 0 },
  T.object { "Tray", C.MeshRenderer { mesh = "food/hot/tray" },
    T.object { "Pizza", at = { 0, .006, 0 }, C.MeshRenderer { mesh = "food/hot/pizza", materials = { "food/hot/dough" } } } },
})
