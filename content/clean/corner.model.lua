-- A corner of the restaurant to clean in: the tiled floor and the papered wall over its dado, as the
-- dining room has them.
local kit = require "kit"
local room = require "kit.room"
local s = room.scale
-- The floor's tile and the wallpaper's repeat, in room units (see room.floor and room.wall).
local kTile, kPaper = 1 / .72, 1 / 1.5
return kit.model {
  kit.place({ 0, 0, 0, s = s }, {
    -- One corner is 4 m wide, so five of them, 4 m apart, make one long room. The floor reaches well in
    -- front of the camera and the wall well above it: a 4:3 screen sees more above and below than a wide
    -- one, and the closing sweep's view of the whole room would show the world's edge there. Each grows
    -- by two whole tiles (and the paper by two of its repeats) with its middle moved by one, so the
    -- patterns lie where they did.
    room.floor { size = { 4 / s, 4.4 + 2 * kTile }, place = { 0, 0, 1.4 + kTile } },
    room.panelling { length = 4 / s, place = { 0, 0, -.8 } },
    room.wall { size = { 4 / s, 3.4 + 2 * kPaper }, place = { 0, 0, -.8 } },
  }),
  ao = false,
}
