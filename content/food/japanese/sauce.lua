-- The sauce-brushing step templates: foods on the board, each with its sauce coat named "食材" and its
-- index, and the brush that comes down beside them.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local sauce = {}

-- brushing { name, food = mesh, coat = mesh, places = { {x, z, ry}, ... }, target = share }
function sauce.brushing(t)
  local foods, list = {}, {}
  for i, p in ipairs(t.places) do
    local name = "Food" .. (i - 1)
    foods[i] = T.object { name, at = { p[1], .026, p[2] }, rot = { 0, p[3] or 0, 0 },
      C.MeshRenderer { mesh = t.food },
      T.object { "食材" .. (i - 1), C.MeshRenderer { mesh = t.coat, materials = { "food/japanese/teriyaki_coat" } },
        C.MeshCollider { sharedMesh = t.coat } } }
    list[i] = "Foods/" .. name
  end
  return T.template(T.object { t[1],
    C.ApplySauceControl { Brush = "Brush", ApplyFoodList = list, TargetPercent = t.target or .5 },
    T.object { "Foods", foods },
    T.object { "Brush", at = { .15, .03, .07 }, rot = { 0, 20, 0 },
      C.MeshRenderer { mesh = "food/japanese/sauce_brush" }, C.BoxCollider { center = { .03, .04, 0 }, size = { .14, .06, .05 } },
      C.ShakeHint {}, C.DragObjectGesture {},
      C.BrushControl { BrushTex = "clean/brush", BrushPoint = "Brush/Tip", BrushSize = t.size or .45, _shakeHint = "Brush",
                       _dragGestrue = "Brush" },
      T.object { "Tip", at = { -.015, .02, 0 } } },
  })
end

return sauce
