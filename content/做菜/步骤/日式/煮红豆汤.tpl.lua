-- Red-bean soup: beans simmer in thin pink water. Pressing the soup cooks it faster and a drag stirs the
-- beans along; as it cooks the water clouds and the soup thickens to a deep bean red, and left too long it
-- turns brown and chars.
local T = require "kit.template"
local C = T.C
local pot = require "food.hot.pot"

local pieces = pot.scatter({ { "Bean", "food/japanese/red_beans", "food/japanese/red_beans" } }, 12)

return T.template(T.object { "煮红豆汤",
  C.BoilRedBeanSoupControl { Soup = "Soup", IngredientParent = "Soup/Ingredients", BoilEffect = "Bubbles", MiddleFactor = .5,
                             RipeSoupColor1 = { .66, .27, .25, 1 }, RipeSoupColor2 = { .5, .16, .15, 1 },
                             BurnedSoupColor1 = { .34, .16, .1, 1 }, BurnedSoupColor2 = { .22, .1, .06, 1 } },
  pot.soup("food/japanese/red_bean_soup_surface", "food/japanese/red_bean_soup", pieces),
  pot.rim(),
  pot.bubbles { .95, .75, .72, .9 },
})
