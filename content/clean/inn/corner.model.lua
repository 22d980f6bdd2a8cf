-- A corner of the inn's back room to clean in: cypress floor boards, a dark timber wainscot with its rail
-- and the plaster above it, as the inn has them, of the same size as the diner's corners.
local kit = require "kit"
local room = require "kit.room"
local s = room.scale
local kBoard, kPlaster = 1 / .72, 1 / 1.5
local wood, rail = 0x5a3a26, 0x3a2418
local dado = {
  kit.box { size = { 4 / s, .8, .04 }, round = .01, color = wood, step = .27, place = { 0, .4, .02 } },
  kit.box { size = { 4 / s, .08, .12 }, round = .03, color = rail, step = .6, place = { 0, .83, .04 } },
  kit.box { size = { 4 / s, .14, .1 }, round = .03, color = rail, step = .4, place = { 0, .07, .04 } },
}
for x = -2 / s + .2, 2 / s - .1, .36 do
  dado[#dado + 1] = kit.box { size = { .03, .64, .02 }, round = .008, color = rail, place = { x, .44, .05 } }
end
return kit.model {
  kit.place({ 0, 0, 0, s = s }, {
    room.floor { size = { 4 / s, 4.4 + 2 * kBoard }, place = { 0, 0, 1.4 + kBoard }, material = "clean/inn/floor" },
    kit.place({ 0, 0, -.8 }, dado),
    room.wall { size = { 4 / s, 3.4 + 2 * kPlaster }, place = { 0, 0, -.8 }, material = "clean/inn/wall" },
  }),
  ao = false,
}
