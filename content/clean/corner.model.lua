-- A corner of the restaurant to clean in: the tiled floor and the papered wall over its dado, as the
-- dining room has them.
local kit = require "kit"
local room = require "kit.room"
local s = room.scale
return kit.model {
  kit.place({ 0, 0, 0, s = s }, {
    -- One corner is 4 m wide, so five of them, 4 m apart, make one long room.
    room.floor { size = { 4 / s, 4.4 }, place = { 0, 0, 1.4 } },
    room.panelling { length = 4 / s, place = { 0, 0, -.8 } },
    room.wall { size = { 4 / s, 3.4 }, place = { 0, 0, -.8 } },
  }),
  ao = false,
}
