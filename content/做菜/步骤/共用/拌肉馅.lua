-- Mixing the meat filling: stirring round the bowl clockwise works the onion, herbs, yolk and crumbs into
-- the mince until it is one even filling.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "拌肉馅", scale = { 1.3, 1.3, 1.3 },
  C.MixMeatStuffingControl { InteractObj = "Touch", MixParent = "Bowl/Contents", Effect = "Bowl/Bits",
                             MixMaterials = "Bowl/Contents/MixIns", MixedMeatStuffing = "Bowl/Contents/Mince", MatRange = { 0, 1 } },
  -- The bowl stands on the board's top, 2.6 cm up: 2 cm in this frame, drawn 1.3 times life size.
  T.object { "Bowl", at = { 0, .02, 0 }, C.MeshRenderer { mesh = "food/bowl" },
    T.object { "Contents", at = { 0, .008, 0 },
      F.prop("Mince", "food/mince", { materials = { "food/mince_mix" } }),
      T.object { "MixIns", at = { 0, .011, 0 }, C.MeshRenderer { mesh = "food/mix_ins" } } },
    fx.splash { name = "Bits", at = { 0, .04, 0 }, play = false, startColor = F.rgb(0xe88a7a, .9), endColor = F.rgb(0xe88a7a, 0),
                speed = { .05, .12 }, size = { .005, .01 }, gravity = { 0, -1, 0 }, radius = .04, bursts = { { time = 0, count = 5 } } } },
  F.touch("Touch", { at = { 0, .06, 0 }, size = { .36, .12, .3 } }),
})
