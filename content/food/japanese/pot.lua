-- Food of the inn's pot steps, in metres, standing on y = 0.
local kit = require "kit"
local S = kit.shape

local pot = {}

-- A few red beans lying together, read as beans from the kitchen's camera: each a little kidney with
-- its pale eye.
function pot.redBeans()
  local beans, eyes = {}, {}
  local at = { { 0, 0, 0, 0 }, { .0095, .001, .007, 70 }, { -.008, .0005, .007, 130 } }
  for i, p in ipairs(at) do
    local a = math.rad(p[4])
    local bean = S.ellipsoid(.0075, .005, .0052):place { p[1], .0048 + p[2], p[3], ry = p[4] }
    beans[i] = bean
    eyes[i] = S.sphere(.0019):at(p[1] + .006 * math.cos(a), .0078 + p[2], p[3] - .006 * math.sin(a))
  end
  return { kit.clay { shape = S.union(.0008, beans), color = 0x8e2a2e, gloss = .75, cells = 36,
                      paints = { { S.union(0, eyes), 0xf2e6d6, soft = .0006 } } } }
end

-- The bamboo steamer that sits on the pot's rim: a round basket 24 cm across and 7 cm high, its floor
-- a little above its foot, with two darker bands round it.
pot.STEAMER_R, pot.STEAMER_H = .12, .07
function pot.steamer()
  local r, h = pot.STEAMER_R, pot.STEAMER_H
  return { kit.lathe {
    profile = { { 0, 0 }, { r, 0, .003 }, { r, h * .2, color = 0xf8e2b4 }, { r, h * .3, color = 0xdcb070 }, { r, h * .62, color = 0xf8e2b4 },
                { r, h * .72, color = 0xdcb070 }, { r, h, .003, color = 0xf2d8a4 }, { r - .008, h, .003 }, { r - .008, .008 }, { 0, .008 } },
    color = 0xf8e2b4, segments = 40, gloss = .3 } }
end

-- The rice in the steamer: a lumpy white bed, a little domed.
function pot.rice()
  local grains = S.cylinder(pot.STEAMER_R - .012, .008, .006):noise(140, .0018):at(0, .008, 0)
  return { kit.clay { shape = grains, color = 0xdad7cc, gloss = .55, cells = 96 } }
end

-- The steamer's lid: a low bamboo dome with a knob, its slats drawn as rings.
function pot.steamerLid()
  local r = pot.STEAMER_R + .004
  return {
    kit.lathe { profile = { { 0, .036 }, { r - .006, .01 }, { r - .006, 0 }, { r, 0, .002 }, { r, .012, .004, color = 0xe8c88c },
                            { r * .8, .026, .006, color = 0xf8e2b4 }, { r * .55, .038, .01, color = 0xf0d49c }, { .02, .046 }, { 0, .046 } },
                color = 0xf8e2b4, segments = 40, gloss = .3 },
    kit.clay { shape = S.cylinder(.014, .006, .004):at(0, .052, 0), color = 0xa8743a, gloss = .4, cells = 24 },
  }
end

-- A bed of red beans over the pot's water, 18 cm across, scattered the same at every bake.
function pot.beanBed()
  local rand = require "kit.random"(7)
  local beans = {}
  for i = 1, 34 do
    local a, r = rand() * 2 * math.pi, .088 * math.sqrt(rand())
    beans[#beans + 1] = S.ellipsoid(.0075, .005, .0052):place { r * math.cos(a), .004 + .002 * rand(), r * math.sin(a), ry = rand() * 180 }
  end
  return { kit.clay { shape = S.union(.001, beans), color = 0x8e2a2e, gloss = .75, cells = 120 } }
end

-- The bean paste: a lumpy dark-red mound filling the pot.
function pot.beanPaste()
  local mound = S.ellipsoid(.1, .016, .1):noise(60, .003):clip(S.half({ 0, -1, 0 }, 0), .002)
  return { kit.clay { shape = mound, color = 0x7a2622, gloss = .65, cells = 96 } }
end

return pot
