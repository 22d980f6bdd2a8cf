-- Chopping a strawberry: the first swipe splits it along its length and the halves part; the right half
-- is then sliced into wedges.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "切草莓", scale = F.CUT_SCALE,
  C.ChopStrawberryControl { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT,
    IngredientsParent = "Food", CutPointsParet = "CutPoints", OperationAreaObj = "Touch",
                            EffectOriObject = "food/juice_strawberry", HalfIngredientParent = "Halves", ExtraForce = { 0, 0, .2 } },
  T.object { "Food", at = { 0, F.ON_BOARD, 0 },
    F.piece("草莓", "food/strawberry", { rot = { 0, 90, 0 }, mass = 4, center = { 0, .037, .008 }, size = { .066, .073, .13 }, face = "strawberry" }) },
  -- The strawberry lies across the knife; its halves go apart along x and keep lying across it. The left
  -- one waits towards the board's front, out from under the knife's handle as it strikes, and the right
  -- one is sliced along its length from its outer side in, each slice toppling onto its face (the halves
  -- span 3.3 cm either side of the first cut).
  T.object { "Halves", T.object { "Left", at = { -.065, 0, .046 }, rot = { 0, 90, 0 } },
    T.object { "Right", at = { .014, 0, 0 }, rot = { 0, 90, 0 } } },
  F.points("CutPoints", .071, { 0, .041, .034, .027, .02 }),
  F.knife(),
  F.touch(),
})
