-- A standing disc one metre across, mapped by the glow (outside/glow): the light round a lantern, seen
-- from the street from either side.
local kit = require "kit"
local function disc(rx)
  return kit.lathe { profile = { { .5, 0 }, { 0, 0 } }, color = "white", segments = 32, material = "outside/glow",
                     uv = { u = { 1, 0, 0, .5 }, v = { 0, 0, 1, .5 } }, place = { rx = rx } }
end
return kit.model { disc(90), disc(-90), ao = false }
