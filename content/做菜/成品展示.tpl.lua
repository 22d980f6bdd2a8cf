-- The show of a freshly finished dish: over the dimmed kitchen it turns on a burst of sunny rays, with
-- sparkles and confetti for a good dish and a puff of smoke for a burnt one. It is a canvas of its own
-- above the order board's, so the dish stands in front of the dimming.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
local full = C.RectTransform { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }
return T.template(T.object { "成品展示", C.RectTransform {}, C.Canvas { sortingOrder = 20 },
  C.ShowFinishedDishControl { ShowPanel = "Panel", DishParent = "Panel/Stage/DishParent", GoodEffect = "Panel/Stage/Good",
                              BadEffect = "Panel/Stage/Bad" },
  T.object { "Panel", active = false, full,
    T.object { "Rays", at = { 0, 10, 200 }, rot = { -90, 0, 0 }, scale = 1500,
               C.MeshRenderer { mesh = "做菜/rays", castShadows = false, receiveShadows = false } },
    -- The stage in metres: the dish and its effects, tilted so the dish is seen from above.
    T.object { "Stage", at = { 0, -60, 0 }, rot = { 32, 180, 0 }, scale = 1250,
      T.object { "DishParent" },
      T.object { "Good", active = false, fx.sparkles { at = { 0, .02, 0 }, radius = .12 },
                 fx.confetti { at = { 0, .12, 0 }, loop = true } },
      T.object { "Bad", active = false, fx.smoke { at = { 0, -.02, 0 }, rate = 10 } },
    },
  },
})
