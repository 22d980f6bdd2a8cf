-- Chopping a potato into slices: four to six downward swipes, from one end to the other.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "切土豆", scale = F.CUT_SCALE,
  C["Pantrovia.Cook.ChopControl"] { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT,
    IngredientsParent = "Food", CutPointsParet = "CutPoints", OperationAreaObj = "Touch",
                  EffectOriObject = "food/juice_potato", ExtraForce = { 0, 0, .3 } },
  T.object { "Food", at = { 0, F.ON_BOARD, 0 },
    F.piece("土豆", "food/potato", { center = { 0, .031, 0 }, size = { .096, .064, .072 }, face = "potato" }) },
  F.points("CutPoints", .06, { .032, -.032 }),
  F.knife(),
  F.touch(),
})
