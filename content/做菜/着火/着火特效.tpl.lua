-- A station on fire: tall flames with sparks and dark smoke, flickering until told to go out.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

return T.template(T.object { "着火特效",
  C.Animator { controller = "做菜/着火/flame" },
  T.object { "Flames",
    fx.flame { at = { 0, .02, 0 }, radius = .16, rate = 90, size = { .14, .22 }, lifetime = { .45, .75 }, maxParticles = 120 },
    fx.flame { name = "Core", at = { 0, .02, 0 }, radius = .08, rate = 50, size = { .08, .12 }, startColor = fx.rgba(0xfff4b0) },
    fx.embers { at = { 0, .12, 0 } },
    fx.smoke { at = { 0, .35, 0 }, rate = 6, startColor = fx.rgba(0x5a5058, .6), endColor = fx.rgba(0x9a9098, 0) },
  },
})
