-- The whole kitchen ablaze while the guests run out: flames along the worktop and a dark cloud above,
-- placed in the kitchen's own space (the worktop's front at z = 0).
local T, fx = require "kit.template", require "kit.fx"

local fires = {}
for i, x in ipairs { -3.2, -2.4, -1.6, -.8, 0, .8 } do
  fires[i] = fx.flame { name = "Flame" .. i, at = { x, .05, -.2 }, radius = .3, rate = 70, size = { .16, .24 }, maxParticles = 120 }
end
return T.template(T.object { "大火",
  T.object { "Flames", fires },
  fx.smoke { name = "Cloud", at = { -1.2, .9, -.3 }, radius = 1.2, rate = 18, size = { .3, .45 },
             startColor = fx.rgba(0x4a4048, .55), endColor = fx.rgba(0x8a8088, 0) },
})
