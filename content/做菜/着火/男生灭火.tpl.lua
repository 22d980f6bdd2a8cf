-- The chef's foam over a burning station: white clouds pour on and the fire beneath dies away.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

return T.template(T.object { "男生灭火",
  C.Animator { controller = "做菜/着火/flame" },
  T.object { "Flames",
    fx.flame { at = { 0, .02, 0 }, radius = .12, rate = 40 },
    fx.foam { name = "Foam", at = { .35, .45, .35 }, rot = { 0, 0, 0 }, angle = 14, speed = { .5, .8 },
              gravity = { 0, -1.2, 0 }, endSize = 5, rate = 50 },
  },
})
