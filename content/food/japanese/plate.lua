-- The inn's iron-plate steps: pieces that drop onto the hot plate and fry a side at a time; an upward
-- swipe turns them over and dragging them along the plate hurries the side underneath.
local T = require "kit.template"
local C = T.C

local plate = {}

-- fry { name, mesh =, material =, half = height / 2, places = { {x, z, ry}, ... }, size = box }
function plate.fry(t)
  local pieces, list = {}, {}
  for i, p in ipairs(t.places) do
    pieces[i] = T.object { "Piece" .. i, at = { p[1], t.half, p[2] }, rot = { 0, p[3] or 0, 0 },
      T.object { "Mesh", at = { 0, -t.half, 0 }, C.MeshRenderer { mesh = t.mesh, materials = { t.material } } } }
    list[i] = "Food/Piece" .. i
  end
  return T.template(T.object { t[1],
    C.IronPlateFryControl { IngredientList = list, DragTransform = "Food", Collider = "Food", DragXRange = { -.04, .04 },
                            ASideRange = { -.1, .46 }, BSideRange = { 1.1, .54 }, BlendRange = .05 },
    T.object { "Food", at = { 0, 0, .01 }, C.BoxCollider { center = { 0, .02, 0 }, size = t.size or { .17, .05, .17 } }, pieces },
  })
end

return plate
