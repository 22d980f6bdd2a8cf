-- The flyer rider of a long rest: a delivery child pedalling a bicycle along the night street, a flyer
-- ready in the hand. The rest's manager places it at the street's end and sends it riding.
local T = require "kit.template"
local C = T.C
local R = "outside/rider/"
return T.template(T.object { "发单员",
  C.AscendStarSenderControl { MoveTrans = "", CharacterAnima = "Rider", BikeAnima = "Bike", FlyerAnima = "丢传单",
                              FlyerButton = "丢传单" },
  T.object { "Bike", C.Animator { controller = R .. "bike" },
    T.object { "Frame", C.MeshRenderer { mesh = R .. "frame" } },
    T.object { "WheelF", at = { 0, .31, .45 }, C.MeshRenderer { mesh = R .. "wheel" } },
    T.object { "WheelB", at = { 0, .31, -.45 }, C.MeshRenderer { mesh = R .. "wheel" } } },
  T.object { "Rider", C.Animator { controller = R .. "rider" },
    T.object { "LegL", at = { -.09, .75, -.05 }, C.MeshRenderer { mesh = R .. "leg" } },
    T.object { "LegR", at = { .09, .75, -.05 }, C.MeshRenderer { mesh = R .. "leg" } },
    T.object { "Body", at = { 0, .82, -.05 }, C.MeshRenderer { mesh = R .. "body" } },
    T.object { "ArmL", at = { -.19, .95, .02 }, scale = { -1, 1, 1 }, C.MeshRenderer { mesh = R .. "arm" } },
    T.object { "ArmR", at = { .19, .95, .02 }, C.MeshRenderer { mesh = R .. "arm" } },
    T.object { "Head", at = { 0, 1.27, 0 }, scale = .62, C.MeshRenderer { mesh = R .. "head" } } },
  -- The flyer waits in the hand until it is thrown; on the lawn a generous box takes the tap.
  T.object { "丢传单", at = { .22, .72, .2 }, active = false, C.Animator { controller = R .. "flyer" },
    C.BoxCollider { size = { 1.3, .5, 1 } }, C.ObjectButton { Coll = "丢传单" },
    T.object { "Sheet", scale = 1.6, C.MeshRenderer { mesh = R .. "flyer" } } },
})
