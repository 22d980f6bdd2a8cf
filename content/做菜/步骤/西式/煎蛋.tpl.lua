-- The fried egg: an egg shakes over the pan until it is tapped; it cracks, drops into the pan and fries
-- side by side, turning over on a long upward swipe.
local T = require "kit.template"
local C = T.C

local HALF = .005
return T.template(T.object { "煎蛋",
  C.IronPlateFryEggControl { EggShell = "Holder/WholeEgg", Egg = "Egg", EggRenderer = "Egg/Mesh", FryEggPoint = "FryPoint",
                             ShakeEggPoint = "Holder", DragTransform = "Egg", Collider = "Egg", DragXRange = { -.04, .04 },
                             ASideRange = { -.1, .5 }, BSideRange = { 1.1, .5 }, BlendRange = .12 },
  T.object { "FryPoint", at = { 0, HALF, .01 }, active = false },
  T.object { "Holder", at = { .01, .1, .03 },
    T.object { "WholeEgg", C.MeshRenderer { mesh = "fry/whole_egg" }, C.BoxCollider { center = { 0, .03, 0 }, size = { .07, .08, .07 } } } },
  -- The egg inside the shell, until it drops.
  T.object { "Egg", at = { .01, .11, .03 }, active = false,
    C.BoxCollider { center = { 0, 0, 0 }, size = { .11, .03, .11 } },
    T.object { "Mesh", at = { 0, -HALF, 0 }, C.MeshRenderer { mesh = "fry/fried_egg", materials = { "fry/egg" } } } },
})
