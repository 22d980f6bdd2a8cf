-- The daily menu on its own, to plan a menu without a restaurant day: a camera, the coin bar's place and
-- the menu screen, which opens at once. Its canvas draws through a UI camera as the restaurant's shell
-- does, so the first menu's lesson mask (a camera canvas of its own, sorted over the shell) covers the
-- board and opens its hole over the first card here too. One root, so that references are written from it.
local T = require "kit.template"
local C = T.C
local catalogueSize = 14
return T.scene { name = "Menu",
  T.object { "Menu",
    T.object { "Main Camera", at = { 0, 0, -10 }, tag = "MainCamera", C.Camera { background = { .98, .86, .7, 1 } } },
    T.object { "UICamera", at = { 0, -5000, -1 },
      C.Camera { orthographic = true, orthographicSize = 384, nearClip = -600, farClip = 10, depth = 3, clear = "Depth" } },
    T.object { "Canvas", C.RectTransform {},
      C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, worldCamera = "UICamera", sortingOrder = 10 },
      C.MenuTryOut { Menu = "Canvas/FoodMenu" },
      require "menu.screen" ("Canvas/FoodMenu", catalogueSize) },
  },
}
