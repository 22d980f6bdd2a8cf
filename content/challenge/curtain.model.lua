-- The stage's back: a red velvet curtain in deep folds under a golden pelmet with a yellow star.
local kit = require "kit"
local parts = {}
for i = -14, 14 do
  parts[#parts + 1] = kit.tube { path = { { i * .5, 0, 0 }, { i * .5, 5.5, 0 } }, radius = .28, color = 0xd2322e, gloss = .25, segments = 10 }
end
parts[#parts + 1] = kit.box { size = { 15, .7, .5 }, round = .1, color = "yellow", gloss = .6, place = { 0, 5.4, .3 } }
parts[#parts + 1] = kit.box { size = { 15, .12, .55 }, round = .04, color = 0xe9a85c, place = { 0, 5.02, .32 } }
return kit.model(parts)
