-- Chopping a carrot into rounds: four to six downward swipes cut it from its leafy top to its tip; the
-- last cut lets the tip roll away.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "切萝卜", scale = F.CUT_SCALE,
  C["Pantrovia.Cook.ChopControl"] { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT,
    IngredientsParent = "Food", CutPointsParet = "CutPoints", OperationAreaObj = "Touch",
                  EffectOriObject = "food/juice_carrot", ExtraForce = { 0, 0, .3 } },
  -- It lies a little right of the board's middle, so its leaves stay on the board clear of the step bar.
  T.object { "Food", at = { -.012, F.ON_BOARD, 0 },
    F.piece("萝卜", "food/carrot", { center = { 0, .02, 0 }, size = { .2, .04, .04 }, face = "carrot" }) },
  F.points("CutPoints", .05, { .038, -.062 }),
  F.knife(),
  F.touch(),
})
