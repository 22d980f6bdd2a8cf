-- A coin of the challenge's coin rain: a gold coin that falls, bounces and can be tapped or swiped.
local T = require "kit.template"
local C = T.C
return T.template(T.object { "雨金币", scale = 2.2,
  C.MeshRenderer { mesh = "金币/coin" },
  C.BoxCollider { size = { .062, .014, .062 } },
  C.Rigidbody { mass = .05, drag = .6, angularDrag = .2 },
  C.CoinItem {},
})
