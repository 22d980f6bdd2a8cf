-- What every pot step's template holds: the soup's surface in the pot (it takes the touches), floating
-- pieces that a stir pushes along, an invisible rim that keeps them in, and bubbles. Coordinates are the
-- station's: the pot stands on the stove, its soup about 14 cm above the worktop.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local pot = {}

pot.SURFACE = .17   -- the soup's surface above the worktop
pot.RADIUS = .1     -- where the floating pieces may go

-- A floating piece: drawn, pushed by a stir (a body that keeps to the surface), marked as floating.
function pot.piece(name, mesh, mat, at, ry)
  return T.object { name, at = { at[1], pot.SURFACE + .002, at[2] }, rot = { 0, ry or 0, 0 },
    C.MeshRenderer { mesh = mesh, materials = { mat } },
    C.SphereCollider { radius = .012, center = { 0, .006, 0 } },
    C.Rigidbody { mass = .004, useGravity = false, drag = 3, angularDrag = 3, constraints = 4 + 16 + 64 },
    C.MoveWithWater {},
  }
end

-- The rim: eight boxes round the pot's wall, seen by the pieces but by no touch.
function pot.rim()
  local boxes = {}
  for i = 0, 7 do
    local a = i * 45
    local r = pot.RADIUS + .02
    boxes[#boxes + 1] = T.object { "Rim" .. i, layer = 2, rot = { 0, -a, 0 },
      at = { r * math.cos(math.rad(a)), pot.SURFACE + .01, r * math.sin(math.rad(a)) },
      C.BoxCollider { size = { .02, .06, .09 } } }
  end
  return T.object { "Rim", boxes }
end

-- Bubbles that rise all over the surface while it boils, swell and pop: rings tinted `color`, a shade
-- lighter than the soup (or darker, on a pale one), so they read against it.
function pot.bubbles(color)
  return fx.steam { name = "Bubbles", material = "kitchen/bubble", at = { 0, pot.SURFACE + .004, 0 }, rate = 26,
                    lifetime = { .35, .7 }, speed = { .004, .012 }, size = { .01, .02 }, endSize = 1.5, angle = 80,
                    radius = .085, startColor = color or { 1, 1, 1, .9 }, endColor = { 1, 1, 1, 0 },
                    gravity = { 0, 0, 0 }, drag = 0, spin = { 0, 0 }, play = false }
end

-- The light on the soup: a sheen and glistening points just over its surface, swaying a little as it
-- simmers; a child of the surface, so it rises with it.
function pot.glint()
  return T.object { "Glint", at = { 0, .0188, 0 },
    C.MeshRenderer { mesh = "kitchen/liquid_glint", castShadows = false, receiveShadows = false },
    C.IdleMotion { sway = { 0, 14, 0 }, period = 5 } }
end

-- The soup's surface, which takes the presses and drags; `pieces` float on it.
function pot.soup(mesh, mat, pieces)
  return T.object { "Soup", at = { 0, pot.SURFACE - .008, 0 },
    C.MeshRenderer { mesh = mesh, materials = { mat } },
    C.BoxCollider { center = { 0, .012, 0 }, size = { .22, .03, .22 } },
    pot.glint(),
    pieces and T.object { "Ingredients", at = { 0, -(pot.SURFACE - .008), 0 }, pieces } or {},
  }
end

-- Pieces scattered on the surface: `count` of each { name, mesh, mat } in turn, on rings.
function pot.scatter(kinds, count)
  local out, n = {}, 0
  for i = 1, count do
    for _, k in ipairs(kinds) do
      n = n + 1
      local a = math.rad(n * 137.5)
      local r = .018 + .068 * math.sqrt((n % 11) / 11)
      out[#out + 1] = pot.piece(k[1] .. n, k[2], k[3], { r * math.cos(a), r * math.sin(a) }, n * 53)
    end
  end
  return out
end

return pot
