-- A fireman spraying: leaning in, the hose swinging from side to side over the fire.
local A = require "kit.anim"
return A.clip { "fireman_spray", length = 1.2, loop = true,
  { 0,  root = { y = 0 }, body = { rx = 12, ry = -12, sy = .98 }, head = { rx = -6, ry = -8 },
        armR = { rx = -78, rz = 8 }, armL = { rx = -74, rz = -8 }, legR = { rx = -12, rz = 4 }, legL = { rx = 10, rz = -4 } },
  { .6, root = { y = -.01 }, body = { rx = 12, ry = 12, sy = 1 }, head = { rx = -6, ry = 8 },
        armR = { rx = -74, rz = 8 }, armL = { rx = -78, rz = -8 } },
}
