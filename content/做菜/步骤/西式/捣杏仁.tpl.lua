-- Crushing almonds in a mortar: the pestle comes down, and three, five or seven downward swipes pound
-- the whole almonds into broken pieces.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

-- The step is drawn larger than life, as the cut steps are; the mortar stands on the board's top, which is
-- ON in the scaled frame, and its floor is FLOOR above that.
local SCALE = 1.45
local ON, FLOOR = .026 / SCALE, .033
local almonds, crumbs = {}, {}
for i = 1, 10 do
  local a, r = math.rad(i * 137.5), .012 + .024 * math.sqrt(i / 10)
  almonds[i] = F.prop("杏仁" .. i, "food/almond", { at = { r * math.cos(a), FLOOR + .007 * (1 - r / .036) + (i % 3) * .002, r * math.sin(a) },
                                                   rot = { (i % 2) * 14, i * 53, (i % 3 - 1) * 18 } })
end
for i = 1, 14 do
  local a, r = math.rad(i * 137.5 + 20), .006 + .03 * math.sqrt(i / 14)
  crumbs[i] = F.prop("碎" .. i, "food/crushed_almond", { at = { r * math.cos(a), FLOOR + .006 * (1 - r / .036) + (i % 4) * .0012, r * math.sin(a) }, rot = { 0, i * 71, 0 } })
end

return T.template(T.object { "捣杏仁", scale = { SCALE, SCALE, SCALE },
  C.CrushAlmondsControl { InteractableAreaObj = "Touch", Mortar = "Pestle", AlmondsParent = "Mortar/Almonds",
                          CrushedAlmondParent = "Mortar/Crumbs", MoveDistance = .04, CrushEffect = "Dust" },
  -- The mortar stands on the board's front half. Between strokes the pestle is held up with its head
  -- over the rim on the screen's left and its handle leaning out to the left, so the nuts in the middle
  -- of the bowl stay in sight; each stroke drives the head down its length into the middle and back.
  T.object { "Mortar", at = { 0, ON, .035 }, C.MeshRenderer { mesh = "food/mortar" },
    T.object { "Almonds", almonds }, T.object { "Crumbs", crumbs } },
  T.object { "Pestle", at = { .05, ON + .066, .042 }, rot = { 20, 0, -42 }, C.MeshRenderer { mesh = "food/pestle" } },
  fx.splash { name = "Dust", at = { 0, ON + .03, .035 }, play = false, startColor = { .96, .88, .72, .9 }, endColor = { .92, .8, .62, 0 },
              speed = { .1, .25 }, size = { .005, .01 }, gravity = { 0, -1.5, 0 }, radius = .02, bursts = { { time = 0, count = 16 } } },
  F.touch("Touch", { at = { 0, .09, .035 }, size = { .3, .2, .22 } }),
})
