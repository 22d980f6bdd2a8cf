-- Folding puff pastry: swipes right, left, up and down fold the four flaps of a pastry over its middle;
-- the folded pastry slides away and a second one comes down for four more folds.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

-- A pastry: its middle square and four flaps, each hinged on the middle's edge. Seen from the kitchen
-- camera, flap 0 lies on the screen's left (world +x), 1 on its right, 2 at its bottom (+z), 3 at its top.
local function pastry(name, t)
  return T.object { name, at = { 0, .026, 0 }, active = t and t.active,
    F.prop("Middle", "food/pastry"),
    T.object { "Fold0", at = { .055, .001, 0 }, F.prop("Flap", "food/pastry_flap") },
    T.object { "Fold1", at = { -.055, .0015, 0 }, F.prop("Flap", "food/pastry_flap", { rot = { 0, 180, 0 } }) },
    T.object { "Fold2", at = { 0, .002, .055 }, F.prop("Flap", "food/pastry_flap_side") },
    T.object { "Fold3", at = { 0, .0025, -.055 }, F.prop("Flap", "food/pastry_flap_side", { rot = { 0, 180, 0 } }) },
  }
end

return T.template(T.object { "折酥皮", scale = { 1.3, 1.3, 1.3 },
  C.FoldPastryControl { PastryAnim = "Pastry", OtherOne = "Second", InteractiveAreaObj = "Touch", SwitchDelay = .4,
                        FoldEffect = "Flour", HintOffset = { .05, .05, .1, .1 } },
  pastry("Pastry"), pastry("Second", { active = false }),
  fx.splash { name = "Flour", at = { 0, .04, 0 }, play = false, startColor = { 1, 1, 1, .9 }, endColor = { 1, 1, 1, 0 },
              speed = { .08, .2 }, size = { .008, .016 }, gravity = { 0, -.8, 0 }, radius = .05, bursts = { { time = 0, count = 12 } } },
  F.touch(),
})
