-- The burst of rays behind a finished dish: yellow and cream wedges round a white middle.
local kit = require "kit"
local parts = { kit.disc { radius = .07, height = .002, color = "white", segments = 32 } }
for i = 0, 15 do
  local a = i * 22.5
  parts[#parts + 1] = kit.place({ ry = a }, kit.box { size = { .035, .001, .2 }, color = i % 2 == 0 and "yellow" or 0xfff0c0,
                                                      place = { 0, 0, .13 }, emit = .6 })
end
return kit.model { parts, ao = false }
