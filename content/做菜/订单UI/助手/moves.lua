-- The assistants' moves, as poses (see kit.anim): cooking busily with the tool in the right hand over
-- the left, and holding the finished dish up in front of the chest, beaming.
local M = {}

M.cook = { "assistant_cook", length = .8, loop = true, blinks = { .5 },
  { 0,   armR = { rz = 46, ry = -66, rx = -18 }, armL = { rz = -38, ry = 60, rx = -14 }, body = { sy = 1, rz = -2 },
         head = { rx = 10, rz = 3 }, root = { y = 0 }, joy = 30, calm = 0 },
  { .2,  armR = { rz = 62, ry = -60, rx = -34 }, armL = { rz = -44, ry = 58, rx = -20 }, body = { sy = 1.03, rz = 0 },
         head = { rx = 6, rz = -2 }, root = { y = .012 }, joy = 60 },
  { .4,  armR = { rz = 40, ry = -70, rx = -10 }, armL = { rz = -36, ry = 62, rx = -12 }, body = { sy = .98, rz = 2 },
         head = { rx = 12, rz = -4 }, root = { y = 0 }, joy = 30 },
  { .6,  armR = { rz = 58, ry = -62, rx = -30 }, armL = { rz = -46, ry = 56, rx = -22 }, body = { sy = 1.02, rz = 0 },
         head = { rx = 8, rz = 2 }, root = { y = .01 }, joy = 50 },
}

M.hold = { "assistant_hold", length = 1.6, loop = true, blinks = { .8 },
  { 0,   armR = { rz = 58, ry = -76, rx = -24 }, armL = { rz = -58, ry = 76, rx = -24 }, body = { sy = 1 },
         head = { rx = -6, rz = 3 }, root = { y = 0 }, joy = 100, calm = 0 },
  { .4,  root = { y = .03 }, body = { sy = 1.03 } },
  { .8,  armR = { rz = 62, ry = -76, rx = -28 }, armL = { rz = -62, ry = 76, rx = -28 }, head = { rx = -8, rz = -3 },
         root = { y = 0 }, body = { sy = 1 } },
  { 1.2, root = { y = .03 }, body = { sy = 1.03 } },
}

return M
