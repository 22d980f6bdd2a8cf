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
  -- A shake's push on each piece grows with its mass, so that light pieces (fries) tumble as heavy ones
  -- do, half a metre a second at most, and stay in the basket.
  local push = t.push or (t.mass or .02) * 1500
  return T.template(T.object { t[1],
    C.DeepFryControl { IngredientsParent = "Food", BasketShakeStrength = t.tilt or 3000, IngredientShakeStrength = push,
                       MaxXDelta = .02, MaxZDelta = .015, IsUseA = true },
    -- The heap sits in the basket as it hangs over the oil (its floor 0.2 above the station).
    T.object { "Food", at = { 0, .205, -.01 }, pieces },
  })
end

-- panFry { name, mesh =, material =, size =, floor = y, radius =, pieces = {{x, z, ry}, ...}, with = {...} }:
-- pieces that jump in a pan's oil. The template brings the pan's floor and rim as colliders, at `floor`
-- above the step's point, so the pieces tumble inside whatever pan the station has. `with` adds other
-- food fried among them, each kind a table of its own `mesh`, `material`, `size`, `mass` and `pieces`.
-- A kind with `curl` draws each piece under a child "Curl" (the piece's own frame that the step bends),
-- and `curls` (a function given the curls' paths) adds the step's own fields; `control` names another
-- pan control than FryControl.
function steps.panFry(t)
  local y, r = t.floor or 0, t.radius or .1
  local pieces, curls = {}, {}
  for _, kind in ipairs { t, table.unpack(t.with or {}) } do
    for _, p in ipairs(kind.pieces) do
      local name = "Piece" .. (#pieces + 1)
      local look = C.MeshRenderer { mesh = kind.mesh, materials = { kind.material } }
      if kind.curl then
        curls[#curls + 1] = "Food/" .. name .. "/Curl"
        look = T.object { "Curl", T.object { "Mesh", look } }
      end
      pieces[#pieces + 1] = T.object { name, at = { p[1], y + .01, p[2] }, rot = { 0, p[3] or 0, 0 },
        look,
        C.BoxCollider { center = { 0, kind.size[2] / 2, 0 }, size = kind.size },
        C.Rigidbody { mass = kind.mass or t.mass or .03, drag = 1, angularDrag = 1 },
      }
    end
  end
  local fields = { IngredientsParent = "Food", InteractableAreaObj = "Touch", FryForceLimet = t.limit or .04,
                   BoilForce = t.jump or .012 }
  for k, v in pairs(t.curls and t.curls(curls) or {}) do fields[k] = v end
  local wall = function(name, at, size) return T.object { name, at = at, C.BoxCollider { size = size } } end
  return T.template(T.object { t[1],
    C[t.control or "FryControl"](fields),
    T.object { "Food", pieces },
    T.object { "Pan",
      wall("Floor", { 0, y - .005, 0 }, { 2 * r, .01, 2 * r }),
      wall("Front", { 0, y + .03, r }, { 2 * r, .08, .01 }), wall("Back", { 0, y + .03, -r }, { 2 * r, .08, .01 }),
      wall("Left", { r, y + .03, 0 }, { .01, .08, 2 * r }), wall("Right", { -r, y + .03, 0 }, { .01, .08, 2 * r }),
    },
    -- Presses and drags anywhere over the pan.
    T.object { "Touch", at = { 0, y + .03, 0 }, C.BoxCollider { size = { 2 * r + .04, .08, 2 * r + .04 }, isTrigger = true } },
  })
end

return steps
