-- The pass where finished dishes wait for the waiter: a long wooden shelf along the back of the worktop,
-- a thick plank with rounded ends standing on three low feet, so its ends read as a shelf's and the
-- worktop shows under it; a darker lip runs along its front and a faint grain along its top, and the
-- white plates stand out on it. Its top is at y = .05.
local kit = require "kit"
local p = {
  kit.box { size = { 1.74, .03, .26 }, round = .012, color = "wood", gloss = .3, place = { 0, .035, -.02 } },
  kit.box { size = { 1.76, .024, .02 }, round = .01, color = 0xb86f3c, gloss = .3, place = { 0, .04, .11 } },
}
for _, x in ipairs { -.78, 0, .78 } do
  p[#p + 1] = kit.box { size = { .08, .022, .2 }, round = .006, color = 0xb86f3c, place = { x, .011, -.02 } }
end
-- The grain: long thin streaks a shade darker, staggered along the plank.
for i, z in ipairs { -.12, -.075, -.03, .015, .06 } do
  local x0 = (i % 2 == 0) and .12 or -.1
  p[#p + 1] = kit.box { size = { 1.1 + (i % 3) * .12, .001, .006 }, round = .0005, color = 0xdf9c52, place = { x0, .0505, z } }
end
return kit.model(p)
