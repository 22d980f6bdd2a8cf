-- Chopping an onion: the first swipe halves it and the halves part; four more slice the right half.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

local function half(name, x, ry)
  return F.piece(name, "food/onion_half", { at = { x, 0, 0 }, rot = { 0, ry, 0 }, center = { 0, .04, -.02 },
    size = { .084, .08, .042 }, face = "onion" })
end

return T.template(T.object { "切洋葱", scale = F.CUT_SCALE,
  C.ChopOnionControl { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT,
    IngredientsParent = "Food", CutPointsParet = "CutPoints", OperationAreaObj = "Touch",
                       EffectOriObject = "food/juice_onion", HalfIngredientParent = "Halves", ExtraForce = { 0, 0, .3 } },
  -- Half "0" goes left and waits towards the board's front, clear of the knife's handle, tipped onto its
  -- back with its rings up; half "1" goes right and is sliced from its outer end in.
  T.object { "Food", at = { 0, F.ON_BOARD, 0 }, half("半0", -.001, 90), half("半1", .001, -90) },
  T.object { "Halves", at = { 0, F.ON_BOARD, 0 },
    T.object { "Left", at = { -.063, 0, .045 }, rot = { 0, 90, 0 } },
    T.object { "Right", at = { .03, 0, -.005 }, rot = { 0, -90, 0 } } },
  F.points("CutPoints", .07, { 0, .064, .055, .046, .037 }),
  F.knife(),
  F.touch(),
})
