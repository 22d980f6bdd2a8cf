-- The welcome scene's stage: a papered back wall with a dado and a wooden floor for the two chefs, a
-- striped awning over the title and two potted plants.
local kit = require "kit"
local room = require "kit.room"
return kit.model {
  room.wall { size = { 7.2, 4.4 }, place = { 0, -.8, 0 } },
  room.panelling { length = 7.2, place = { 0, 0, 0 } },
  room.floor { size = { 7.2, 4.8 }, place = { 0, 0, 2.4 } },
  kit.place({ -2.3, 0, .5 }, room.plant()),
  kit.place({ 2.3, 0, .5, ry = 40 }, room.plant()),
  quality = .6,
}
