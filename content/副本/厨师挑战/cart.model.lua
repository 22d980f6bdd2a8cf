-- The serving cart the computer chef rolls its dish in on: a golden tray on a red skirted trolley.
local kit = require "kit"
local p = {
  kit.box { size = { .9, .04, .5 }, round = .02, color = "yellow", gloss = .7, place = { 0, .6, 0 } },
  kit.box { size = { .86, .5, .46 }, round = .04, color = "red", gloss = .2, place = { 0, .33, 0 } },
  kit.box { size = { .88, .03, .48 }, round = .01, color = "white", place = { 0, .56, 0 } },
}
for _, x in ipairs { -.36, .36 } do
  for _, z in ipairs { -.18, .18 } do
    p[#p + 1] = kit.ball { radius = .04, color = 0x3a2226, place = { x, .04, z } }
  end
end
return kit.model(p)
