-- The deep-fry step templates: a heap of pieces that drops into the fryer's raised basket. A swipe
-- down dips the basket; the pieces have bodies, so they tumble when the basket is shaken.
local T = require "kit.template"
local C = T.C

local steps = {}

-- deepFry { name, mesh =, material =, size = {x, y, z}, pieces = {{x, y, z, ry, rx}, ...}, mass = }
function steps.deepFry(t)
  local pieces = {}
  for i, p in ipairs(t.pieces) do
    pieces[i] = T.object { "Piece" .. i, at = { p[1], p[2], p[3] }, rot = { p[5] or 0, p[4] or 0, 0 },
      C.MeshRenderer { mesh = t.mesh, materials = { t.material } },
      C.BoxCollider { center = t.center or { 0, t.size[2] / 2, 0 }, size = t.size },
      C.Rigidbody { mass = t.mass or .02, drag = .8, angularDrag = .8 },
    }
  end
  return T.template(T.object { t[1],
    C.DeepFryControl { IngredientsParent = "Food", BasketShakeStrength = t.tilt or 3000, IngredientShakeStrength = t.push or 400,
                       MaxXDelta = .02, MaxZDelta = .015, IsUseA = true },
    -- The heap sits in the basket as it hangs over the oil (its floor 0.2 above the station).
    T.object { "Food", at = { 0, .205, -.01 }, pieces },
  })
end

return steps
