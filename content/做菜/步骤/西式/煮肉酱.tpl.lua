-- Meat sauce in the pot: mince and tomato simmer in a red sauce. Pressing the sauce makes it cook
-- faster; stirring pushes the pieces round; pink mince turns brown and the sauce deep red, then, left too
-- long, both char.
local T = require "kit.template"
local C = T.C
local pot = require "food.hot.pot"

local pieces = pot.scatter({
  { "Mince", "food/hot/mince", "food/hot/meat" },
  { "Tomato", "food/hot/tomato_bit", "food/hot/veg" },
  { "Mince", "food/hot/mince", "food/hot/meat" },
}, 5)

return T.template(T.object { "煮肉酱",
  C.BoilControl { Soup = "Soup", IngredientParent = "Soup/Ingredients", BoilEffect = "Bubbles", MiddleFactor = .5 },
  pot.soup("food/hot/sauce_surface", "food/hot/sauce", pieces),
  pot.rim(),
  pot.bubbles { 1, .72, .62, .9 },
})
