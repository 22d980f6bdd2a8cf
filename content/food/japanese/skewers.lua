-- The inn's skewers on the iron plate: two skewers side by side, each turning about its own line on an
-- upward swipe, its pieces frying a side at a time.
local T = require "kit.template"
local C = T.C

local skewers = {}

local R = .012   -- the skewer's line above the plate: the pieces rest on the plate

-- plate { name, pieces = { { mesh, material }, ... } (along each skewer, from -x), gap = }
function skewers.plate(t)
  local list, ingredients, objects = {}, {}, {}
  local n = #t.pieces
  local gap = t.gap or .03
  for s = 1, 2 do
    local name = "Skewer" .. s
    local pieces = { T.object { "Stick", C.MeshRenderer { mesh = "food/japanese/skewer_stick" } } }
    for i, p in ipairs(t.pieces) do
      local x = (i - (n + 1) / 2) * gap
      pieces[#pieces + 1] = T.object { "Piece" .. i, at = { x, 0, 0 }, C.MeshRenderer { mesh = p[1], materials = { p[2] } } }
      ingredients[#ingredients + 1] = "Food/" .. name .. "/Piece" .. i
    end
    list[s] = "Food/" .. name
    objects[s] = T.object { name, at = { 0, R, (s - 1.5) * .06 }, pieces }
  end
  return T.template(T.object { t[1],
    C.IronPlateFrySkewerControl { IngredientList = ingredients, SkewerList = list, DragTransform = "Food", Collider = "Food",
                                  DragXRange = { -.04, .04 }, ASideRange = { -.1, .46 }, BSideRange = { 1.1, .54 },
                                  BlendRange = .05 },
    T.object { "Food", at = { 0, 0, .01 }, C.BoxCollider { center = { 0, .02, 0 }, size = { .2, .05, .16 } }, objects },
  })
end

return skewers
