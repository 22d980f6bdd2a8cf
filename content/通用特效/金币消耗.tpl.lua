-- Coins spent: when something is bought, a handful of gold coins bursts up out of it in a fan, spins and
-- falls away fading, in two waves, with a flash of glints where they leave. It plays once as it wakes;
-- the buyer destroys it after two seconds. Its parent is a card on a screen canvas, whose units are
-- pixels, though a particle's world units are about a third of one. Every particle starts and moves in
-- the canvas's plane, so none goes behind the card.
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

-- One rib of the fan: coins thrown along the rib's up axis, leaning `lean` degrees, then falling.
local function coins(name, lean, speed)
  return T.object { name, rot = { 0, 0, lean },
    C.ParticleSystem { material = "通用特效/coin", loop = false, duration = .3, rate = 0, worldSpace = true,
                       bursts = { { time = 0, count = 2 }, { time = .12, count = 2 } },
                       lifetime = { .8, 1.1 }, speed = speed, size = { 120, 150 }, endSize = .7,
                       shape = "Box", boxSize = { 100, 30, 0 }, gravity = { 0, -4600, 0 }, spin = { -240, 240 },
                       startColor = { 1, 1, 1, 1 }, endColor = { 1, 1, 1, 0 }, maxParticles = 8 } }
end

return T.template(T.object { "金币消耗", C.RectTransform { sizeDelta = { 0, 0 } },
  coins("Coins", 0, { 1900, 2400 }),
  coins("CoinsLeft", 26, { 1600, 2000 }),
  coins("CoinsRight", -26, { 1600, 2000 }),
  fx.sparkles { name = "Glints", loop = false, duration = .3, rate = 0, shape = "Box", boxSize = { 260, 260, 0 },
                speed = { 120, 360 }, bursts = { { time = 0, count = 14 } }, size = { 36, 70 } },
})
