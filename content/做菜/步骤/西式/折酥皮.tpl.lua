-- Folding puff pastry: swipes right, left, up and down fold the four flaps of a pastry over its middle;
-- the folded pastry slides away and a second one comes down for four more folds.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

-- A pastry: its middle square with the mince filling on it, and four flaps, each hinged on the middle's
-- edge. Seen from the kitchen camera, flap 0 lies on the screen's left (world +x), 1 on its right, 2 at its
-- bottom (+z), 3 at its top.
-- A hinge stands HINGE above the board and its flap hangs that far below it, so the flap lies flat at
-- rest and, turned over, lands 2 * HINGE up: over the filling, which stands no higher than that on the
-- middle's top (0.6 cm up).
local HINGE = .005
-- The step is drawn 1.3 times life size about the worktop; the pastry lies on the board's top, which is ON
-- in that frame.
local SCALE = 1.3
local ON = .026 / SCALE
local function flap(name, at, mesh, turn)
  return T.object { name, at = { at[1], HINGE + at[2], at[3] }, F.prop("Flap", mesh, { at = { 0, -HINGE, 0 }, rot = turn }) }
end
local function pastry(name, t)
  return T.object { name, at = { 0, ON, 0 }, active = t and t.active,
    F.prop("Middle", "food/pastry"),
    F.prop("Filling", "food/pastry_filling", { at = { 0, .0055, 0 } }),
    flap("Fold0", { .055, .001, 0 }, "food/pastry_flap"),
    flap("Fold1", { -.055, .0015, 0 }, "food/pastry_flap", { 0, 180, 0 }),
    flap("Fold2", { 0, .002, .055 }, "food/pastry_flap_side"),
    flap("Fold3", { 0, .0025, -.055 }, "food/pastry_flap_side", { 0, 180, 0 }),
  }
end

return T.template(T.object { "折酥皮", scale = { SCALE, SCALE, SCALE },
  C.FoldPastryControl { PastryAnim = "Pastry", OtherOne = "Second", InteractiveAreaObj = "Touch", SwitchDelay = .4,
                        FoldEffect = "Flour", HintOffset = { .05, .05, .1, .1 } },
  pastry("Pastry"), pastry("Second", { active = false }),
  fx.splash { name = "Flour", at = { 0, .04, 0 }, play = false, startColor = { 1, 1, 1, .9 }, endColor = { 1, 1, 1, 0 },
              speed = { .08, .2 }, size = { .008, .016 }, gravity = { 0, -.8, 0 }, radius = .05, bursts = { { time = 0, count = 12 } } },
  F.touch(),
})
