-- Oden: daikon, eggs, tofu and fishcakes simmer in a golden broth. Pressing the broth cooks it faster and
-- a drag stirs the pieces along; they soak up the broth and turn warm gold, and left too long it all chars.
local T = require "kit.template"
local C = T.C
local pot = require "food.hot.pot"

local pieces = pot.scatter({
  { "Daikon", "food/japanese/oden_daikon", "food/japanese/oden" },
  { "Egg", "food/japanese/oden_egg", "food/japanese/oden" },
  { "豆腐片", "food/japanese/oden_tofu", "food/japanese/oden" },
  { "Fishcake", "food/japanese/oden_fishcake", "food/japanese/oden" },
}, 2)

return T.template(T.object { "煮关东煮",
  C.BoilControl { Soup = "Soup", IngredientParent = "Soup/Ingredients", BoilEffect = "Bubbles", MiddleFactor = .5 },
  pot.soup("food/japanese/red_bean_soup_surface", "food/japanese/oden_broth", pieces),
  pot.rim(),
  pot.bubbles { 1, .92, .7, .9 },
})
