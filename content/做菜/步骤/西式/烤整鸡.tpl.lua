-- The whole chicken roasts on the oven's tray: its pale skin turns golden, then chars if left in; its
-- bone ends stay white (each piece on the tray keeps its own material, the skin's is the one that cooks).
local T = require "kit.template"
local C = T.C
return T.template(T.object { "烤整鸡",
  C.BakeControl { BakingTray = "Tray", TransitionStart = 0, _isMultiMaterial = true },
  T.object { "Tray", C.MeshRenderer { mesh = "food/hot/tray" },
    T.object { "Chicken", at = { 0, .006, 0 }, C.MeshRenderer { mesh = "food/hot/chicken_skin", materials = { "food/hot/chicken" } } },
    T.object { "Bones", at = { 0, .006, 0 }, C.MeshRenderer { mesh = "food/hot/chicken_bones" } } },
})
