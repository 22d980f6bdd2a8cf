-- Common particle effects, as template objects: put one in a scene with fx.steam { at = {...} }, or
-- bake it as a template (content/fx/*.tpl.lua) for the game to instantiate by path ("fx/steam").
--
-- Each takes `at`, `rot`, `scale` and `name`, and any ParticleSystem field to change (rate = 4).
-- Sizes are metres for a room with a 1.1 m cast. Bursts (splash, confetti, coins) play once when
-- they wake unless `loop = true`; `play = false` leaves them waiting for Play().
local T = require "kit.template"
local C = T.C

local fx = {}

local placeKeys = { at = true, rot = true, scale = true, name = true, play = true, active = true }

local function rgba(hex, a)
  return { ((hex >> 16) & 255) / 255, ((hex >> 8) & 255) / 255, (hex & 255) / 255, a or 1 }
end
fx.rgba = rgba

-- An object with one particle system: `base` fields, then the caller's changes.
local function effect(name, base, t)
  t = t or {}
  local fields = {}
  for k, v in pairs(base) do fields[k] = v end
  for k, v in pairs(t) do
    if not placeKeys[k] then fields[k] = v end
  end
  if t.play ~= nil then fields.playOnAwake = t.play end
  return T.object { t.name or name, at = t.at, rot = t.rot, scale = t.scale, active = t.active, C.ParticleSystem(fields) }
end

-- Steam rising from a hot dish: slow white puffs that swell and fade.
function fx.steam(t)
  return effect("Steam", {
    rate = 5, lifetime = { 1.4, 2.0 }, speed = { .12, .2 }, size = { .05, .08 }, endSize = 2.6, angle = 10, radius = .04,
    startColor = { 1, 1, 1, .55 }, endColor = { 1, 1, 1, 0 }, gravity = { 0, .03, 0 }, drag = .4, spin = { -30, 30 },
  }, t)
end

-- Sparkles over something good: little warm stars that pop out around it and twinkle away.
function fx.sparkles(t)
  return effect("Sparkles", {
    rate = 7, lifetime = { .5, .9 }, speed = { .05, .15 }, size = { .025, .05 }, endSize = .2, shape = "Sphere", radius = .16,
    startColor = rgba(0xfff4b0), endColor = rgba(0xffc83a, 0), spin = { -180, 180 },
  }, t)
end

-- Smoke from something burnt: grey, heavier puffs that drift up and spread.
function fx.smoke(t)
  return effect("Smoke", {
    rate = 8, lifetime = { 1.6, 2.4 }, speed = { .15, .3 }, size = { .08, .12 }, endSize = 3, angle = 18, radius = .05,
    startColor = rgba(0x8a8088, .7), endColor = rgba(0xc8c0c4, 0), drag = .6, spin = { -40, 40 },
  }, t)
end

-- A splash of water: one burst of drops thrown up and falling back.
function fx.splash(t)
  return effect("Splash", {
    loop = false, duration = .5, rate = 0, bursts = { { time = 0, count = 24 } }, lifetime = { .4, .7 },
    speed = { .6, 1.1 }, size = { .02, .035 }, endSize = .6, angle = 35, radius = .03, gravity = { 0, -4, 0 },
    startColor = rgba(0x9fdcff, .9), endColor = rgba(0x4a9be8, 0),
  }, t)
end

-- Confetti: four bursts of bright paper in the palette's colours, tumbling down.
function fx.confetti(t)
  t = t or {}
  local pieces = {}
  for i, colour in ipairs { 0xf0483e, 0xffc83a, 0x4a9be8, 0x6cc644 } do
    pieces[#pieces + 1] = effect("Confetti" .. i, {
      loop = t.loop or false, duration = 1, rate = 0, bursts = { { time = 0, count = 22 } }, lifetime = { 1.4, 2.0 },
      speed = { 1.4, 2.4 }, size = { .06, .09 }, endSize = .7, angle = 50, radius = .08, gravity = { 0, -2.2, 0 },
      drag = 1.2, spin = { -360, 360 }, startColor = rgba(colour), endColor = rgba(colour, 0),
      playOnAwake = t.play ~= false,
    }, {})
  end
  return T.object { t.name or "Confetti", at = t.at, rot = t.rot, scale = t.scale, active = t.active, pieces }
end

-- A burst of coins: gold glints thrown up in a fountain.
function fx.coins(t)
  return effect("Coins", {
    loop = false, duration = .6, rate = 0, bursts = { { time = 0, count = 16 } }, lifetime = { .7, 1.1 },
    speed = { 1, 1.6 }, size = { .05, .07 }, endSize = .7, angle = 25, radius = .04, gravity = { 0, -3.5, 0 },
    spin = { -90, 90 }, startColor = rgba(0xffd84a), endColor = rgba(0xffb01e, 0),
  }, t)
end

-- Flames: bright yellow tongues that rise, redden and shrink as they go.
function fx.flame(t)
  return effect("Flame", {
    rate = 50, lifetime = { .4, .65 }, speed = { .25, .45 }, size = { .1, .15 }, endSize = .35, angle = 12, radius = .08,
    startColor = rgba(0xffd23a), endColor = rgba(0xf0483e, 0), gravity = { 0, .5, 0 }, spin = { -60, 60 }, maxParticles = 80,
  }, t)
end

-- Embers: little sparks thrown up from a fire.
function fx.embers(t)
  return effect("Embers", {
    rate = 10, lifetime = { .6, 1.0 }, speed = { .4, .7 }, size = { .012, .02 }, endSize = .4, angle = 30, radius = .08,
    startColor = rgba(0xfff4b0), endColor = rgba(0xf2604c, 0), gravity = { 0, -.4, 0 }, maxParticles = 40,
  }, t)
end

-- Foam from an extinguisher: white puffs that fly out and swell.
function fx.foam(t)
  return effect("Foam", {
    rate = 40, lifetime = { .4, .7 }, speed = { 1.2, 1.8 }, size = { .03, .05 }, endSize = 4, angle = 8, radius = .01,
    startColor = { 1, 1, 1, .95 }, endColor = { .9, .95, 1, 0 }, drag = 1.5, spin = { -90, 90 }, maxParticles = 120,
  }, t)
end

return fx
