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

return pot
