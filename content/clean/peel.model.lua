-- A banana peel, three yellow strips around a stub.
local kit = require "kit"
local S = kit.shape
local strips = {}
for i = 0, 2 do
  local a = math.rad(i * 120)
  strips[#strips + 1] = kit.clay { shape = S.ellipsoid(.05, .008, .018):place { math.cos(a) * .04, .008, math.sin(a) * .04, ry = -i * 120 },
                                   color = 0xffd84a }
end
strips[#strips + 1] = kit.clay { shape = S.capsule({ 0, .01, 0 }, { 0, .03, 0 }, .012, .008), color = 0x8a6a3a }
return kit.model { strips, quality = .5 }
