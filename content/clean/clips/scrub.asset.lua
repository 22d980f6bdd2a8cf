-- Scrubbing: both hands rub round and round in front of the body as she leans into the work.
local A = require "kit.anim"
return A.clip { "scrub", length = .8, loop = true, blinks = { .4 },
  { 0,  body = { rx = 8, rz = -3 }, head = { rx = 6, rz = 3 }, armR = { rx = -60, rz = 10 }, armL = { rx = -40, rz = -20 } },
  { .2, body = { rx = 10, rz = 0 }, head = { rx = 8 }, armR = { rx = -75, rz = 25 }, armL = { rx = -55, rz = -8 } },
  { .4, body = { rx = 8, rz = 3 }, head = { rx = 6, rz = -3 }, armR = { rx = -60, rz = 35 }, armL = { rx = -70, rz = -2 } },
  { .6, body = { rx = 10, rz = 0 }, head = { rx = 8 }, armR = { rx = -45, rz = 20 }, armL = { rx = -55, rz = -25 } },
}
