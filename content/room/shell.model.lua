-- The dining room's shell: the tiled floor, the papered back and left walls and their dado. The room
-- looks towards +z: the back wall is at z = 3, the left wall at x = -4.3, with a gap for the door.
local kit = require "kit"
local room = require "kit.room"
local left, back = -4.3, 3

return kit.model {
  room.floor { size = { 11, 8.4 }, place = { 1.2, 0, -1.2 } },
  room.wall { size = { 11, 3 }, place = { 1.2, 0, back, ry = 180 } },
  room.wall { size = { 7.2, 3.4 }, place = { left, 0, -.6, ry = 90 } },
  room.panelling { length = 12, place = { 1.7, 0, back, ry = 180 } },
  room.panelling { length = 2.3, place = { left, 0, 1.85, ry = 90 } },
  room.panelling { length = 3.6, place = { left, 0, -2.5, ry = 90 } },
  ao = { radius = .5, ground = false },
}
