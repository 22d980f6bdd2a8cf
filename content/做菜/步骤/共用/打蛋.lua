-- Beating an egg: the egg shakes beside the bowl until it is tapped; it cracks, its yolk and white fall
-- in and the whisk comes down; dragging the whisk round the bowl beats the egg smooth in four seconds.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local F = require "food.steps"

return T.template(T.object { "打蛋", scale = { 1.3, 1.3, 1.3 },
  C.BeatEggControl { EggAnim = "Holder/Egg", EggShell = "Holder/Egg/Shell", Egg = "Holder/Egg/Yolk", FryEggPoint = "Bowl/Drop",
                     ShakeEggPoint = "Holder", EggCollider = "Holder/Egg", RawEggRenderer = "Bowl/Contents/Raw",
                     EggJuice = "Bowl/Contents/Beaten", EggJuiceRenderer = "Bowl/Contents/Beaten", JuiceRange = { .002, .014 },
                     InteractObj = "Bowl/Whisk", MixParent = "Bowl/Contents", Whisk = "Bowl/Whisk", StirEffect = "Bowl/Ready",
                     CenterPoint = "Bowl/Center", Radius = .035, CircleEffect = "Bowl/Splash" },
  -- The egg and the bowl stand on the board's top, 2.6 cm up: 2 cm in this frame, drawn 1.3 times life size.
  -- A large brown egg waits beside the bowl; cracked, its two halves of shell fall open onto the board.
  T.object { "Holder", at = { .115, .02, .03 },
    T.object { "Egg", C.SphereCollider { center = { 0, .034, 0 }, radius = .042 },
      T.object { "Shell", at = { 0, 0, 0 },
        F.prop("Bottom", "food/shell_bottom"), F.prop("Top", "food/shell_top") },
      F.prop("Yolk", "food/yolk", { at = { 0, .031, 0 } }) } },
  T.object { "Bowl", at = { -.02, .02, 0 }, C.MeshRenderer { mesh = "food/egg_bowl" },
    T.object { "Contents", at = { 0, .008, 0 },
      F.prop("Raw", "food/raw_egg", { materials = { "food/mash_fade" } }),
      F.prop("Beaten", "food/beaten_egg") },
    T.object { "Drop", at = { 0, .125, 0 } },
    T.object { "Center", at = { 0, .012, 0 } },
    -- The whisk stands in the bowl, leaning towards the child so its handle stays below the step line;
    -- it is dragged on the level of its head.
    T.object { "Whisk", at = { .015, .012, 0 }, rot = { 28, 0, -12 },
      C.MeshRenderer { mesh = "food/whisk" },
      C.BoxCollider { center = { 0, .08, 0 }, size = { .08, .18, .08 } },
      C.DragObjectGesture { DragObj = "Bowl/Whisk", Edge = 30 } },
    fx.sparkles { name = "Ready", at = { 0, .04, 0 }, active = false, radius = .07, rate = 4 },
    fx.splash { name = "Splash", at = { 0, .03, 0 }, play = false, loop = true, rate = 20, bursts = {},
                startColor = F.rgb(0xffd04a, .9), endColor = F.rgb(0xffd04a, 0), speed = { .08, .18 }, size = { .005, .01 },
                gravity = { 0, -1.2, 0 }, radius = .04 } },
})
