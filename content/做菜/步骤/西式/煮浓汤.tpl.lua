-- Potato soup: the cream carton waits over the pot, wiggling; held over the pot it pours for three
-- seconds and the yellow broth turns creamy. Then pressing the soup cooks it faster, the potato and
-- onion soften and turn golden, and left too long the creamy soup browns and chars.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local pot = require "food.hot.pot"

local pieces = pot.scatter({
  { "Potato", "food/hot/potato_cube", "food/hot/veg" },
  { "Onion", "food/hot/onion_ring", "food/hot/veg" },
  { "Potato", "food/hot/potato_cube", "food/hot/veg" },
}, 4)

return T.template(T.object { "煮浓汤",
  C.BoilWithCreamControl { Soup = "Soup", IngredientParent = "Soup/Ingredients", BoilEffect = "Bubbles",
                           CreamBox = "CreamBox", CircleCenter = "Centre", Radius = .1, PourEffect = "CreamBox/Pour",
                           MilkPotatoToBurnMat = "food/hot/milk_burn" },
  pot.soup("food/hot/cream_surface", "food/hot/cream_soup", pieces),
  pot.rim(),
  pot.bubbles { .74, .54, .28, .95 },
  T.object { "Centre", at = { 0, pot.SURFACE, 0 } },
  T.object { "CreamBox", at = { .2, .19, .13 }, rot = { 0, -20, 0 },
    C.MeshRenderer { mesh = "food/hot/cream_box" }, C.BoxCollider { center = { 0, .045, 0 }, size = { .07, .11, .07 } },
    fx.steam { name = "Pour", at = { -.02, .085, 0 }, play = false, rate = 70, lifetime = { .25, .35 }, speed = { .05, .1 },
               size = { .01, .014 }, endSize = 1, angle = 8, radius = .004, startColor = { 1, .99, .94, 1 },
               endColor = { 1, .98, .92, .9 }, gravity = { 0, -1.4, 0 }, drag = 0, spin = { 0, 0 } },
  },
})
