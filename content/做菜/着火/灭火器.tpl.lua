-- The fire extinguisher the player drags in front of the kitchen: foam pours from its nozzle while held.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

return T.template(T.object { "灭火器", layer = 4,
  C.FireExtinguisher { RayPoint = "Model/Nozzle", _fireExtinguisherEffect = "Model/Nozzle/Foam" },
  -- Where a finger takes hold of it: the body, a little larger than it looks.
  C.BoxCollider { center = { .1, -.07, .02 }, size = { .12, .22, .12 } },
  -- Held low and to the right of the view, small enough to leave the fire in sight.
  T.object { "Model", at = { .1, -.16, 0 }, scale = .5, layer = 4,
    C.MeshRenderer { mesh = "做菜/着火/extinguisher", castShadows = false },
    -- The nozzle aims a little above the view's own direction, over the worktop at the stations.
    T.object { "Nozzle", at = { .03, .24, .19 }, rot = { -20, 0, 0 }, layer = 4,
      fx.foam { at = { 0, 0, 0 }, rot = { 90, 0, 0 }, play = false } },
  },
})
