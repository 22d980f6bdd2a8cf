-- The show of a freshly finished dish: it turns in front of the camera on a burst of sunny rays, with
-- sparkles and confetti for a good dish and a puff of smoke for a burnt one.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
return T.template(T.object { "成品展示",
  C.ShowFinishedDishControl { ShowPanel = "Panel", DishParent = "Panel/DishParent", GoodEffect = "Panel/Good",
                              BadEffect = "Panel/Bad", FollowCamera = true, CameraDistance = 1.5 },
  T.object { "Panel", active = false,
    T.object { "Rays", at = { 0, -.19, -.24 }, rot = { 52, 0, 0 }, scale = 1.3, C.MeshRenderer { mesh = "做菜/rays", castShadows = false } },
    T.object { "DishParent", at = { 0, -.05, 0 } },
    T.object { "Good", active = false, fx.sparkles { at = { 0, .02, 0 }, radius = .12 },
               fx.confetti { at = { 0, .12, 0 }, loop = true } },
    T.object { "Bad", active = false, fx.smoke { at = { 0, -.02, 0 }, rate = 10 } },
  },
})
