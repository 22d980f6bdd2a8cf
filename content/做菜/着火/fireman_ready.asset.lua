-- A fireman waiting with his hose up, feet apart, breathing.
local A = require "kit.anim"
return A.clip { "fireman_ready", length = 2, loop = true, blinks = { .8 },
  { 0, body = { rx = 4, sy = 1 }, armR = { rx = -60, rz = 10 }, armL = { rx = -60, rz = -10 }, legR = { rz = 4 }, legL = { rz = -4 } },
  { 1, body = { rx = 5, sy = 1.02 }, armR = { rx = -64, rz = 10 }, armL = { rx = -64, rz = -10 } },
}
