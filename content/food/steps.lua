-- Pieces of the cutting-board step templates: food that the knife splits, the touch area over the
-- board and the row of cut points.
local T = require "kit.template"
local C = T.C
local faces = require "food.faces"

local steps = {}

-- Food that is cut on the board is shown larger than life, as a child sees it close up: a cut step's
-- template is scaled by CUT_SCALE about the worktop, and its food stands at ON_BOARD (the board's top,
-- 2.6 cm up, in the scaled frame). Bowls and tools keep their size.
steps.CUT_SCALE = 1.5
steps.ON_BOARD = .026 / steps.CUT_SCALE

-- A piece the knife splits: its model, a box for rays and falls, a body that waits (kinematic) until a
-- cut frees it, the look of its cut faces and the mesh cut itself. With `face` (a name in food/faces) the
-- faces are painted with that food's inside from the sheet of cut faces; otherwise they are shaded from
-- `rim` through `ring` to `core`.
function steps.piece(name, mesh, t)
  t = t or {}
  local mapper = { rimColor = t.rim, ringColor = t.ring, coreColor = t.core }
  local materials = t.materials
  if t.face then
    local start, size = faces.window(t.face)
    mapper = { faceTexture = true, skinUv = faces.skin(), targetStart = start, targetSize = size }
    materials = { "food/cut_face" }
  end
  return T.object { name, at = t.at, rot = t.rot,
    C.MeshRenderer { mesh = mesh, materials = materials },
    C.BoxCollider { center = t.center or { 0, .02, 0 }, size = t.size or { .1, .04, .05 } },
    C.Rigidbody { isKinematic = true, mass = t.mass or 1, angularDrag = .4 },
    C.TargetUvMapper(mapper),
    C.ShatterTool { ExtraForce = t.push },
  }
end

-- The knife of a cut step, in the step's scaled frame: it hovers with its edge over the food, slanting
-- across the board with its handle towards the child's right hand and its blade's middle over the next cut,
-- and comes down to KNIFE_CUT, where its edge meets the board. The knife model's origin is where the blade
-- meets the handle, halfway up the blade's 5.2 cm; the control adds the cut's x to the x given here.
-- It is drawn at KNIFE_SIZE, so that in the scaled frame it stays a little larger than life.
steps.KNIFE_SIZE = .75
steps.KNIFE_HOVER = .125
steps.KNIFE_CUT = steps.ON_BOARD + .026 * steps.KNIFE_SIZE + .001
steps.KNIFE_YAW = -168
function steps.knife()
  -- The blade's middle lies 8.5 cm from the origin along the blade, which points along the model's -x.
  local a, mid = math.rad(steps.KNIFE_YAW), .085 * steps.KNIFE_SIZE
  return T.object { "Knife", at = { mid * math.cos(a), steps.KNIFE_HOVER, -mid * math.sin(a) },
    rot = { 0, steps.KNIFE_YAW, 0 }, scale = steps.KNIFE_SIZE, C.MeshRenderer { mesh = "kitchen/knife" } }
end

-- The swipe area over the board: a trigger box that only takes touches.
function steps.touch(name, t)
  t = t or {}
  return T.object { name or "Touch", at = t.at or { 0, .07, 0 },
    C.BoxCollider { size = t.size or { .4, .16, .26 }, isTrigger = true } }
end

-- Cut points along x at height y, named in cutting order.
function steps.points(name, y, xs)
  local children = {}
  for i, x in ipairs(xs) do children[i] = T.object { "Cut" .. i, at = { x, 0, 0 } } end
  return T.object { name, at = { 0, y, 0 }, children }
end

-- The juice a cut throws up: one burst of small drops of the food's own colour, `hex` fading to `fade`,
-- falling back onto the board round the knife (a template of its own: "food/juice_<food>").
function steps.juice(hex, fade, t)
  t = t or {}
  local fx = require "kit.fx"
  return T.template(fx.splash { name = "Juice", bursts = { { time = 0, count = t.count or 16 } }, lifetime = { .3, .5 },
    speed = t.speed or { .35, .7 }, size = t.size or { .01, .02 }, endSize = .5, angle = 30, radius = .02,
    gravity = { 0, -5, 0 }, startColor = fx.rgba(hex, .95), endColor = fx.rgba(fade, 0) })
end

-- A plain prop.
function steps.prop(name, mesh, t)
  t = t or {}
  return T.object { name, at = t.at, rot = t.rot, scale = t.scale, active = t.active, C.MeshRenderer { mesh = mesh, materials = t.materials } }
end

-- sRGB colour from 0xRRGGBB.
function steps.rgb(hex, a)
  return { ((hex >> 16) & 255) / 255, ((hex >> 8) & 255) / 255, (hex & 255) / 255, a or 1 }
end

return steps
