-- Two rashers of bacon on the iron plate: they drop on, fry side by side and turn over together on an
-- upward swipe; dragging them along the plate makes the side underneath fry faster.
local T = require "kit.template"
local C = T.C

local HALF = .006
local function rasher(name, z, ry)
  return T.object { name, at = { 0, HALF, z }, rot = { 0, ry, 0 },
    T.object { "Mesh", at = { 0, -HALF, 0 }, C.MeshRenderer { mesh = "fry/raw_bacon", materials = { "fry/bacon" } } } }
end

return T.template(T.object { "煎培根",
  C.IronPlateFryControl { IngredientList = { "Food/Rasher1", "Food/Rasher2" }, DragTransform = "Food", Collider = "Food",
                          DragXRange = { -.03, .03 }, ASideRange = { -.1, .5 }, BSideRange = { 1.1, .5 }, BlendRange = .06 },
  T.object { "Food", at = { 0, 0, .01 },
    C.BoxCollider { center = { 0, .02, 0 }, size = { .2, .05, .16 } },
    rasher("Rasher1", -.035, 4), rasher("Rasher2", .04, -5),
  },
})
