-- The inn's dining room shell: the plank floor, the plastered back and left walls framed in dark posts,
-- and their cedar dado with a gap for the door. The room looks towards +z: the back wall is at z = 3, the
-- left wall at x = -4.3. Floor and walls run on well past what a 16:9 view sees, so no edge shows from
-- 4:3 to 21:9. Its materials, in order: the floor, the back wall's plaster, the left wall's, the dado.
local kit = require "kit"
local P = require "inn.parts"
local left, back = -4.3, 3

return kit.model {
  P.floor { size = { 15, 12 }, material = "inn/floor", place = { 3.2, 0, -3, rx = -90 } },
  P.wall { size = { 15, 1.6 }, material = "inn/plaster", first = 1.4, posts = 2.4, place = { 3.2, 0, back, ry = 180 } },
  P.wall { size = { 12, 1.6 }, material = "inn/plaster_left", first = 1.2, posts = 2.6, place = { left, 0, -3, ry = 90 } },
  -- Above the beam and its transom the wall runs on up out of sight in cedar boards, lanterns strung along.
  P.upperWall { length = 15, place = { 3.2, 0, back, ry = 180 } },
  P.upperWall { length = 12, every = 1.3, place = { left, 0, -3, ry = 90 } },
  P.ranma { length = 15, place = { 3.2, 0, back - .01, ry = 180 } },
  P.ranma { length = 12, place = { left + .01, 0, -3, ry = 90 } },
  P.dado { length = 16, material = "inn/dado", place = { 3.7, 0, back, ry = 180 } },
  P.dado { length = 2.3, material = "inn/dado", place = { left, 0, 1.85, ry = 90 } },
  P.dado { length = 8.3, material = "inn/dado", place = { left, 0, -4.85, ry = 90 } },
  ao = { radius = .5, ground = false },
}
