-- Mixing batter: stirring round the bowl clockwise folds the flour into the milk until the batter is
-- smooth, four, six or eight turns.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "搅面糊", scale = { 1.3, 1.3, 1.3 },
  C.MixPasteControl { InteractObj = "Touch", MixParent = "Bowl/Contents", Effect = "Bowl/Drops", Paste = "Bowl/Contents/Batter",
                      Flour = "Bowl/Contents/Flour", Milk = "Bowl/Contents/Milk", IsDoScale = false, PasteRange = { .002, .02 } },
  -- The bowl stands on the board's top, 2.6 cm up: 2 cm in this frame, drawn 1.3 times life size.
  T.object { "Bowl", at = { 0, .02, 0 }, C.MeshRenderer { mesh = "food/bowl" },
    T.object { "Contents", at = { 0, .008, 0 },
      F.prop("Batter", "food/batter", { at = { 0, .002, 0 } }),
      F.prop("Milk", "food/milk", { at = { 0, .012, 0 }, materials = { "food/mash_fade" } }),
      F.prop("Flour", "food/flour_heap", { at = { .01, .014, -.01 } }),
      F.prop("Spoon", "food/whisk", { at = { -.03, .0, .01 }, rot = { 0, 0, 25 } }) },
    fx.splash { name = "Drops", at = { 0, .04, 0 }, play = false, startColor = F.rgb(0xffe2a0, .9), endColor = F.rgb(0xffe2a0, 0),
                speed = { .05, .15 }, size = { .006, .012 }, gravity = { 0, -1, 0 }, radius = .04, bursts = { { time = 0, count = 6 } } } },
  F.touch("Touch", { at = { 0, .06, 0 }, size = { .36, .12, .3 } }),
})
