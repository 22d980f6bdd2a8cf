-- The dining room's shell: the tiled floor, the papered back and left walls and their dado. The room
-- looks towards +z: the back wall is at z = 3, the left wall at x = -4.3, with a gap for the door.
-- Floor and walls run on well past what a 16:9 view sees, so no edge shows from 4:3 to 21:9, the walls
-- high enough for the settlement's raised look at 4:3.
local kit = require "kit"
local room = require "kit.room"
local left, back = -4.3, 3

return kit.model {
  room.floor { size = { 15, 12 }, place = { 3.2, 0, -3 } },
  room.wall { size = { 15, 4.4 }, place = { 3.2, 0, back, ry = 180 } },
  room.wall { size = { 12, 4.8 }, place = { left, 0, -3, ry = 90 } },
  room.panelling { length = 16, place = { 3.7, 0, back, ry = 180 } },
  room.panelling { length = 2.3, place = { left, 0, 1.85, ry = 90 } },
  room.panelling { length = 8.3, place = { left, 0, -4.85, ry = 90 } },
  ao = { radius = .5, ground = false },
}
