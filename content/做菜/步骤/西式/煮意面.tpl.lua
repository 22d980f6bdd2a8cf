-- Spaghetti in boiling water: pressing the water makes it cook faster and circling turns the nest of
-- strands; pale stiff pasta turns soft and yellow, then, left too long, it scorches.
local T = require "kit.template"
local C = T.C
local pot = require "food.hot.pot"

return T.template(T.object { "煮意面",
  C.BoilControl { Soup = "Soup", DoCircleIngredientParent = "Soup/Nest", BoilEffect = "Bubbles", MiddleFactor = .5 },
  T.object { "Soup", at = { 0, pot.SURFACE - .008, 0 },
    C.MeshRenderer { mesh = "food/hot/water_surface", materials = { "food/hot/water" } },
    C.BoxCollider { center = { 0, .012, 0 }, size = { .22, .03, .22 } },
    pot.glint(),
    T.object { "Nest", at = { 0, .006, 0 },
      T.object { "Pasta", C.MeshRenderer { mesh = "food/hot/pasta_nest", materials = { "food/hot/pasta" } } } },
  },
  pot.bubbles(),
})
