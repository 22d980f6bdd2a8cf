-- The burger as the game places it: its model, a collider of its own shape for taps, and a wisp of steam.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C
return T.template(T.object { "Burger",
  C.MeshRenderer { mesh = "food/burger" },
  C.MeshCollider { sharedMesh = "food/burger" },
  fx.steam { at = { 0, .12, 0 }, rate = 3 },
})
