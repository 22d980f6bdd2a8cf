-- An inn table that is not open yet: a plain cream cloth over the low table and its floor chairs stacked
-- on it, as the inn closes for the night.
local kit = require "kit"
local P = require "inn.parts"
local top = .36
return kit.model {
  P.lowTable {},
  kit.box { size = { 1.09, .012, 1.09 }, round = .004, color = 0xf4ead2, place = { 0, top + .006, 0 } },
  kit.box { size = { 1.1, .16, .012 }, round = .004, color = 0xf4ead2, place = { 0, top - .07, .548 } },
  kit.box { size = { 1.1, .16, .012 }, round = .004, color = 0xf4ead2, place = { 0, top - .07, -.548 } },
  kit.place({ 0, top + .012, 0, ry = 20 }, P.floorChair { color = P.lacquer }),
  kit.place({ 0, top + .22, 0, ry = -15 }, P.floorChair { color = P.indigo, tuft = "white" }),
  quality = .5,
}
