-- Beef stew in red wine: the salt shaker waits over the pot, wiggling; held over the pot it shakes salt
-- in for three seconds. Then pressing the stew cooks it faster, the red beef browns among carrot and
-- onion and the wine turns a deep red, and left too long it all chars.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local pot = require "food.hot.pot"

local pieces = pot.scatter({
  { "Beef", "food/hot/beef_chunk", "food/hot/meat" },
  { "Carrot", "food/hot/carrot_coin", "food/hot/veg" },
  { "Beef", "food/hot/beef_chunk", "food/hot/meat" },
  { "Onion", "food/hot/onion_ring", "food/hot/veg" },
}, 3)

return T.template(T.object { "炖牛肉",
  C.BoilWithSaltControl { Soup = "Soup", IngredientParent = "Soup/Ingredients", BoilEffect = "Bubbles", MiddleFactor = .5,
                          SaltCan = "SaltCan", CircleCenter = "Centre", Radius = .1, SaltEffect = "SaltCan/Salt" },
  pot.soup("food/hot/stew_surface", "food/hot/stew", pieces),
  pot.rim(),
  pot.bubbles { 1, .8, .8, .8 },
  T.object { "Centre", at = { 0, pot.SURFACE, 0 } },
  T.object { "SaltCan", at = { .2, .19, .13 },
    C.MeshRenderer { mesh = "food/hot/salt_can" }, C.BoxCollider { center = { 0, .042, 0 }, size = { .06, .1, .06 } },
    fx.steam { name = "Salt", at = { 0, .086, 0 }, play = false, rate = 40, lifetime = { .3, .45 }, speed = { .08, .14 },
               size = { .003, .005 }, endSize = 1, angle = 14, radius = .01, startColor = { 1, 1, 1, 1 },
               endColor = { 1, 1, 1, .8 }, gravity = { 0, -1.2, 0 }, drag = 0, spin = { 0, 0 } },
  },
})
