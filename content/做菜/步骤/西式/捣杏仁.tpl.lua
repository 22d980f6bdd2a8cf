-- Crushing almonds in a mortar: the pestle comes down, and three, five or seven downward swipes pound
-- the whole almonds into crumbs.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

local almonds, crumbs = {}, {}
for i = 1, 10 do
  local a, r = math.rad(i * 137.5), .012 + .022 * math.sqrt(i / 10)
  almonds[i] = F.prop("杏仁" .. i, "food/almond", { at = { r * math.cos(a), .016 + (i % 3) * .004, r * math.sin(a) }, rot = { 0, i * 53, (i % 2) * 20 } })
end
for i = 1, 14 do
  local a, r = math.rad(i * 137.5 + 20), .008 + .028 * math.sqrt(i / 14)
  crumbs[i] = F.prop("碎" .. i, "food/crushed_almond", { at = { r * math.cos(a), .016 + (i % 4) * .002, r * math.sin(a) }, rot = { 0, i * 71, 0 } })
end

return T.template(T.object { "捣杏仁", scale = { 1.3, 1.3, 1.3 },
  C.CrushAlmondsControl { InteractableAreaObj = "Touch", Mortar = "Pestle", AlmondsParent = "Mortar/Almonds",
                          CrushedAlmondParent = "Mortar/Crumbs", MoveDistance = .035, CrushEffect = "Dust" },
  -- The mortar stands on the board's front half and the pestle leans towards the child, so its handle
  -- stays below the step line.
  T.object { "Mortar", at = { 0, .026, .04 }, C.MeshRenderer { mesh = "food/mortar" },
    T.object { "Almonds", almonds }, T.object { "Crumbs", crumbs } },
  T.object { "Pestle", at = { -.02, .075, .05 }, rot = { 20, 0, -18 }, C.MeshRenderer { mesh = "food/pestle" } },
  fx.splash { name = "Dust", at = { 0, .05, .04 }, play = false, startColor = { .95, .82, .6, .9 }, endColor = { .9, .75, .55, 0 },
              speed = { .1, .25 }, size = { .006, .012 }, gravity = { 0, -1.5, 0 }, radius = .02, bursts = { { time = 0, count = 14 } } },
  F.touch("Touch", { at = { 0, .09, .04 }, size = { .3, .2, .22 } }),
})
