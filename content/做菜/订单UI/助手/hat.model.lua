-- An assistant's chef's hat: a white toque of puffs on a band, sitting on the head's pivot.
local kit = require "kit"
local S = kit.shape

local puffs = 7
local ring = kit.many(.02, puffs, function(i)
  local a = math.rad(i * 360 / puffs)
  return S.ellipsoid(.13, .12, .13):at(.17 * math.sin(a), .22, .17 * math.cos(a))
end)
local hat = S.union(.02, { S.cylinder(.22, .07, .025):at(0, .06, 0), ring, S.ellipsoid(.2, .15, .2):at(0, .3, 0) })

return kit.model { kit.clay { shape = hat, color = "white", cells = 64 }, ao = false }
