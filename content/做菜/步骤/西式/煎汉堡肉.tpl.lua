-- The burger's patty on the iron plate: it drops on, fries side by side, and turns over on an upward
-- swipe; dragging it along the plate makes the side underneath fry faster.
local T = require "kit.template"
local C = T.C

-- The piece turns about its middle, so its mesh hangs half its height below the piece's centre.
local HALF = .011

return T.template(T.object { "煎汉堡肉",
  C.IronPlateFryControl { IngredientList = { "Food/Patty" }, DragTransform = "Food", Collider = "Food",
                          DragXRange = { -.04, .04 }, ASideRange = { -.1, .46 }, BSideRange = { 1.1, .54 },
                          BlendRange = .05 },
  T.object { "Food", at = { 0, 0, .01 },
    C.BoxCollider { center = { 0, .02, 0 }, size = { .17, .05, .17 } },
    T.object { "Patty", at = { 0, HALF, 0 },
      T.object { "Mesh", at = { 0, -HALF, 0 }, C.MeshRenderer { mesh = "fry/raw_patty", materials = { "fry/patty" } } } },
  },
})
