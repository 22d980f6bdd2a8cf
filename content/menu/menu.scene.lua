-- The daily menu on its own, to plan a menu without a restaurant day: a camera, the coin bar's place and
-- the menu screen, which opens at once.
local T = require "kit.template"
local C = T.C
local catalogueSize = 14
return T.scene { name = "Menu",
  T.object { "Main Camera", at = { 0, 0, -10 }, tag = "MainCamera", C.Camera { background = { .98, .86, .7, 1 } } },
  T.object { "Canvas", C.RectTransform {}, C.Canvas { sortingOrder = 10 }, C.MenuTryOut { Menu = "FoodMenu" },
    require "menu.screen" ("FoodMenu", catalogueSize) },
}
