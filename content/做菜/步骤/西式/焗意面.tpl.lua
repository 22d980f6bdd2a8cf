-- Baked pasta: the dish of pasta under raw meat sauce and cheese bakes in the oven; the toppings melt
-- into a golden top as it bakes, and the top, the pasta and the basil char together if left in.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "焗意面",
  C.BakePastaControl { BakingTray = "Tray", RipeIngredientParent = "Tray/Baked", Cheese = "Tray/Cheese",
                       MeatPaste = "Tray/Sauce", Pasta = "Tray/Pasta", Ornament = "Tray/Basil",
                       BurnMat = "food/hot/baked_burn" },
  T.object { "Tray", C.MeshRenderer { mesh = "food/hot/baking_dish" },
    T.object { "Pasta", C.MeshRenderer { mesh = "food/hot/pasta_bake", materials = { "food/hot/char" } } },
    T.object { "Sauce", C.MeshRenderer { mesh = "food/hot/sauce_cap", materials = { "food/hot/melting" } } },
    T.object { "Cheese", C.MeshRenderer { mesh = "food/hot/cheese_cap", materials = { "food/hot/melting" } } },
    T.object { "Baked", T.object { "Top", C.MeshRenderer { mesh = "food/hot/baked_top", materials = { "food/hot/baked_fade" } } } },
    T.object { "Basil", at = { .02, .042, .01 }, rot = { 0, 30, 0 }, C.MeshRenderer { mesh = "food/hot/basil", materials = { "food/hot/char" } } },
  },
})
