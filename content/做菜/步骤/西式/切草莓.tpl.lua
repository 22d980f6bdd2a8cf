-- Chopping a strawberry: the first swipe splits it along its length and the halves part; the right half
-- is then sliced into wedges.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "切草莓", scale = F.CUT_SCALE,
  C.ChopStrawberryControl { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT,
    IngredientsParent = "Food", CutPointsParet = "CutPoints", OperationAreaObj = "Touch",
                            EffectOriObject = "fx/splash", HalfIngredientParent = "Halves", ExtraForce = { 0, 0, .2 } },
  T.object { "Food", at = { 0, F.ON_BOARD, 0 },
    F.piece("草莓", "food/strawberry", { rot = { 0, 90, 0 }, mass = 4, center = { 0, .031, .007 }, size = { .056, .062, .11 },
      rim = F.rgb(0xf0483e), ring = F.rgb(0xff8a8a), core = F.rgb(0xfff0ea) }) },
  -- The strawberry lies across the knife; its halves go apart along x.
  T.object { "Halves", T.object { "Left", at = { -.036, 0, 0 } }, T.object { "Right", at = { .032, 0, 0 } } },
  F.points("CutPoints", .06, { 0, .067, .061, .055, .049 }),
  F.knife(),
  F.touch(),
})
