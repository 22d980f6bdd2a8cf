-- The muffin: the batter gun comes down and shoots the batter into the pan, which fries side by side
-- and turns over on a long upward swipe; dragging it along the pan hurries the side underneath.
local T = require "kit.template"
local C = T.C

local HALF = .01
return T.template(T.object { "煎松饼",
  C.IronPlateFryMuffinControl { Muffin = "Muffin", Gun = "Gun", MuffinRenderer = "Muffin/Mesh", DragTransform = "Muffin",
                                Collider = "Muffin", DragXRange = { -.035, .035 }, ASideRange = { -.1, .48 },
                                BSideRange = { 1.1, .52 }, BlendRange = .08 },
  T.object { "Muffin", at = { 0, HALF, .01 },
    C.BoxCollider { size = { .11, .04, .11 } },
    T.object { "Mesh", at = { 0, -HALF, 0 }, C.MeshRenderer { mesh = "fry/muffin_batter", materials = { "fry/muffin" } } } },
  T.object { "Gun", at = { 0, .07, .01 }, C.MeshRenderer { mesh = "fry/batter_gun" } },
})
