-- Ramen: the noodles boil in the broth; pressing the broth cooks them faster and circling turns the nest
-- of noodles; pale stiff strands turn soft and yellow, and left too long they scorch.
local T = require "kit.template"
local C = T.C
local pot = require "food.hot.pot"

return T.template(T.object { "煮拉面",
  C.BoilControl { Soup = "Soup", DoCircleIngredientParent = "Soup/Nest", BoilEffect = "Bubbles", MiddleFactor = .5 },
  T.object { "Soup", at = { 0, pot.SURFACE - .008, 0 },
    C.MeshRenderer { mesh = "food/japanese/red_bean_soup_surface", materials = { "food/japanese/ramen_broth" } },
    C.BoxCollider { center = { 0, .012, 0 }, size = { .22, .03, .22 } },
    pot.glint(),
    T.object { "Nest", at = { 0, .006, 0 },
      T.object { "Noodles", C.MeshRenderer { mesh = "food/japanese/ramen_nest", materials = { "food/japanese/ramen" } } } },
  },
  pot.bubbles(),
})
