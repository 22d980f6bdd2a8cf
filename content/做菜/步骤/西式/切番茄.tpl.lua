-- Chopping two tomatoes on the board: five or seven downward swipes cut them from right to left; the
-- middle cut sends the first one's rest aside, to wait at the board's front with its cut face up, and the
-- knife goes on with the second.
local T = require "kit.template"
local C = T.C
local F = require "food.steps"

-- The tomatoes stand back on the board, so the first one's rest waits wholly on it in front of their
-- slices.
local function tomato(name, x)
  return F.piece(name, "food/tomato", { at = { x, 0, -.04 }, rot = { 0, 90, 0 }, center = { 0, .042, 0 },
    size = { .088, .084, .088 }, mass = .12, face = "tomato" })
end

return T.template(T.object { "切番茄", scale = F.CUT_SCALE,
  C.ChopTomatoControl { Knife = "Knife", KnifeCutHeight = F.KNIFE_CUT,
    TomatoParent = "Tomatoes", CutPointsParet = "CutPoints", OperationAreaObj = "Touch", RestPlace = "Rest",
                        EffectOriObject = "food/juice_tomato", ExtraForce = { 0, 0, .4 } },
  T.object { "Tomatoes", at = { 0, F.ON_BOARD, 0 }, tomato("番茄", .038), tomato("番茄二", -.063) },
  T.object { "Rest", at = { .073, F.ON_BOARD, .043 } },
  T.object { "CutPoints", at = { 0, .07, 0 }, T.object { "First", at = { .065, 0, 0 } }, T.object { "Last", at = { -.091, 0, 0 } } },
  F.knife(),
  -- The swipe area covers the board above the tomatoes.
  T.object { "Touch", at = { 0, .07, 0 }, C.BoxCollider { size = { .4, .16, .26 }, isTrigger = true } },
})
