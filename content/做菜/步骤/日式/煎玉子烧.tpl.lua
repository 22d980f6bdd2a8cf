-- The rolled omelette: a jug comes over the pan and pours beaten egg, which spreads into a sheet; a swipe
-- up rolls the sheet from the near edge to the far one. The roll slides back, the next layer is poured
-- round it and rolled on; whole, the omelette fries side by side: an upward swipe turns it over and
-- dragging it along the pan hurries the side underneath.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local FAR = -.03   -- where the omelette lies once rolled: at the sheet's far end

return T.template(T.object { "煎玉子烧",
  C.TamagoyakiControl { PourEggJuice = "Jug", PourEffect = "Jug/Stream", EggSpread = "Sheet", EggRollUp = "Roll",
                        EggRollRenderer = "Roll", FlipParent = "Food/Flip", EggRenderer = "Food/Flip/Tamagoyaki",
                        Tamagoyaki = "Food/Flip/Tamagoyaki", RollTouch = "RollTouch", RollCount = 2, SheetLength = .08,
                        DragTransform = "Food", Collider = "Food", DragXRange = { -.03, .03 },
                        ASideRange = { -.1, .46 }, BSideRange = { 1.1, .54 }, BlendRange = .05 },
  T.object { "Sheet", at = { 0, .001, FAR }, C.MeshRenderer { mesh = "food/japanese/egg_sheet" } },
  T.object { "Roll", at = { 0, .012, FAR }, C.MeshRenderer { mesh = "food/japanese/egg_roll" } },
  T.object { "Food", at = { 0, 0, FAR },
    C.BoxCollider { center = { 0, .02, 0 }, size = { .16, .05, .08 } },
    T.object { "Flip", at = { 0, .02, 0 },
      T.object { "Tamagoyaki", C.MeshRenderer { mesh = "food/japanese/tamagoyaki", materials = { "food/japanese/tamagoyaki" } } } } },
  -- Swipes over the pan while the egg is rolled.
  T.object { "RollTouch", at = { 0, .04, 0 }, C.BoxCollider { size = { .22, .08, .2 }, isTrigger = true } },
  T.object { "Jug", at = { .06, .12, 0 }, rot = { 0, 0, 40 },
    C.MeshRenderer { mesh = "food/japanese/egg_jug" },
    fx.steam { name = "Stream", at = { -.046, .062, 0 }, play = false, rate = 80, lifetime = { .25, .35 }, speed = { .05, .1 },
               size = { .01, .014 }, endSize = 1, angle = 8, radius = .004, startColor = { 1, .86, .3, 1 },
               endColor = { 1, .84, .28, .9 }, gravity = { 0, -1.4, 0 }, drag = 0, spin = { 0, 0 } } },
})
