-- The cast's basic moves as poses (see kit.anim), shared by every character. Clip assets under
-- content/cast/clips turn them into clips; seated variants lay an upper body over `sit`.
--
-- Each move keeps breathing or swaying, so nobody freezes; big moves wind up the other way first
-- (anticipation), pass their goal and settle back (overshoot).
local M = {}

-- Standing: breathing, a slow weight shift and two blinks.
M.idle = { "idle", length = 2.4, loop = true, blinks = { .9, 2.05 },
  { 0,   root = { y = 0 }, body = { sy = 1, sx = 1, rz = -1.2 }, head = { rz = 1.5, rx = 1 },
         armR = { rz = -2 }, armL = { rz = 2 } },
  { 1.1, body = { sy = 1.028, sx = .992, rz = 1.2 }, head = { rz = -1.5, rx = -1.5 },
         armR = { rz = 4 }, armL = { rz = -4 } },
}

-- A walk cycle of two steps: the body rises as each leg passes and twists against the arms.
M.walk = { "walk", length = .9, loop = true, blinks = { .5 },
  { 0,    root = { y = -.004 }, body = { rx = 4, ry = -5, rz = 2.5, sy = .985 }, head = { rz = -2, ry = 3 },
          legR = { rx = -30 }, legL = { rx = 28 }, armR = { rx = 22, rz = 3 }, armL = { rx = -24, rz = -6 } },
  { .225, root = { y = .032 }, body = { rx = 4, ry = 0, rz = 0, sy = 1.02 }, head = { rz = 0, ry = 0 },
          legR = { rx = 0 }, legL = { rx = 0 }, armR = { rx = 0, rz = 5 }, armL = { rx = 0, rz = -5 } },
  { .45,  root = { y = -.004 }, body = { rx = 4, ry = 5, rz = -2.5, sy = .985 }, head = { rz = 2, ry = -3 },
          legR = { rx = 28 }, legL = { rx = -30 }, armR = { rx = -24, rz = 6 }, armL = { rx = 22, rz = -3 } },
  { .675, root = { y = .032 }, body = { rx = 4, ry = 0, rz = 0, sy = 1.02 }, head = { rz = 0, ry = 0 },
          legR = { rx = 0 }, legL = { rx = 0 }, armR = { rx = 0, rz = 5 }, armL = { rx = 0, rz = -5 } },
}

-- Running: a forward lean, a flight phase and a squash on each landing.
M.run = { "run", length = .56, loop = true,
  { 0,   root = { y = -.012 }, body = { rx = 11, ry = -8, sy = .95 }, head = { rx = -7 },
         legR = { rx = -42 }, legL = { rx = 38 }, armR = { rx = 40, rz = 22 }, armL = { rx = -44, rz = -22 } },
  { .14, root = { y = .075 }, body = { rx = 10, ry = 0, sy = 1.04 }, head = { rx = -5 },
         legR = { rx = -5 }, legL = { rx = 5 }, armR = { rx = 0, rz = 26 }, armL = { rx = 0, rz = -26 } },
  { .28, root = { y = -.012 }, body = { rx = 11, ry = 8, sy = .95 }, head = { rx = -7 },
         legR = { rx = 38 }, legL = { rx = -42 }, armR = { rx = -44, rz = 22 }, armL = { rx = 40, rz = -22 } },
  { .42, root = { y = .075 }, body = { rx = 10, ry = 0, sy = 1.04 }, head = { rx = -5 },
         legR = { rx = 5 }, legL = { rx = -5 }, armR = { rx = 0, rz = 26 }, armL = { rx = 0, rz = -26 } },
}

-- Seated: legs forward on the seat, hands reaching to the table, the head tilted up to the room.
-- (An arm points forward when it is lifted by rz and swung by ry: -ry for the right arm.)
M.sit = { "sit", length = 3, loop = true, blinks = { 1.1, 2.55 },
  { 0,   legR = { rx = -84, rz = 3 }, legL = { rx = -84, rz = -3 }, body = { sy = 1, rx = -2 },
         head = { rx = -9, rz = 2 }, armR = { rz = 26, ry = -50 }, armL = { rz = -26, ry = 50 }, calm = 100 },
  { 1.5, legR = { rx = -80 }, legL = { rx = -88 }, body = { sy = 1.025, rx = -1 },
         head = { rx = -10, rz = -2 }, armR = { rz = 31, ry = -54 }, armL = { rz = -31, ry = 54 }, calm = 100 },
}

-- Talking: the mouth opens and closes in syllables, the head nods and the right hand explains.
M.talk = { "talk", length = 2, loop = true, blinks = { 1.4 },
  { 0,    head = { rx = -6, rz = 3 }, armR = { rz = 26, ry = -50 }, armL = { rz = -26, ry = 50 }, calm = 100, joy = 0 },
  { .18,  calm = 0 },
  { .32,  head = { rx = -12, rz = 5 }, armR = { rz = 18, ry = -46 }, calm = 70 },   -- wind up
  { .5,   head = { rx = -2, rz = -2 }, armR = { rz = 78, ry = -34 }, calm = 0, joy = 35 },
  { .62,  armR = { rz = 66, ry = -38 }, calm = 80 },                               -- settle
  { .8,   head = { rx = -8, rz = 4 }, calm = 0 },
  { 1.0,  head = { rx = -4, rz = 6 }, armR = { rz = 58, ry = -42 }, calm = 90, joy = 10 },
  { 1.2,  calm = 10 },
  { 1.35, head = { rx = -10, rz = 0 }, armL = { rz = -56, ry = 40 }, calm = 85 },
  { 1.55, head = { rx = -5, rz = -3 }, armR = { rz = 30, ry = -50 }, armL = { rz = -30, ry = 50 }, calm = 0, joy = 25 },
  { 1.8,  calm = 100, joy = 0 },
}

-- Cheering, upper body: a dip with the arms down, then both arms flung up past the head, waving.
M.cheerArms = { "cheer", length = 1.7,
  -- The arms swing out to the sides (ry 0) even from a chair, where they rest reaching forward.
  { 0,    head = { rx = 0 }, armR = { rz = 0, rx = 0, ry = 0 }, armL = { rz = 0, rx = 0, ry = 0 }, joy = 0, calm = 0 },
  { .16,  head = { rx = 10 }, armR = { rz = -14, rx = -8 }, armL = { rz = 14, rx = -8 }, calm = 100 },
  { .36,  head = { rx = -14 }, armR = { rz = 98, rx = 4, ry = 0 }, armL = { rz = -98, rx = 4, ry = 0 }, joy = 100, calm = 0 },
  { .5,   head = { rx = -10 }, armR = { rz = 84, rx = 0 }, armL = { rz = -84, rx = 0 } },
  { .72,  head = { rx = -12, rz = 5 }, armR = { rz = 94, rx = 2 }, armL = { rz = -76, rx = -4 } },
  { .92,  head = { rx = -12, rz = -5 }, armR = { rz = 76, rx = -4 }, armL = { rz = -94, rx = 2 } },
  { 1.12, head = { rx = -10, rz = 3 }, armR = { rz = 90, rx = 0 }, armL = { rz = -80, rx = -2 }, joy = 100 },
  { 1.4,  head = { rx = 2, rz = 0 }, armR = { rz = -6, rx = 0 }, armL = { rz = 6, rx = 0 }, joy = 40 },
  { 1.7,  head = { rx = 0 }, armR = { rz = 0 }, armL = { rz = 0 }, joy = 0 },
}

-- Cheering, lower body: a crouch, a little hop and a squashed landing.
M.hop = { "hop", length = 1.7,
  { 0,    root = { y = 0 }, body = { sy = 1, sx = 1 }, legR = { rx = 0 }, legL = { rx = 0 } },
  { .16,  root = { y = -.03 }, body = { sy = .92, sx = 1.04 } },
  { .38,  root = { y = .13 }, body = { sy = 1.07, sx = .97 }, legR = { rx = -18 }, legL = { rx = 14 } },
  { .56,  root = { y = .02 }, body = { sy = 1.02, sx = 1 }, legR = { rx = 0 }, legL = { rx = 0 } },
  { .64,  root = { y = -.015 }, body = { sy = .93, sx = 1.04 } },
  { .8,   root = { y = 0 }, body = { sy = 1.03, sx = .99 } },
  { .95,  body = { sy = 1, sx = 1 } },
  { 1.7,  root = { y = 0 }, body = { sy = 1 } },
}

-- Sulking: hunched, head down and turned away, arms in close, a slow sigh.
M.sulk = { "sulk", length = 2.8, loop = true, blinks = { 1.9 },
  { 0,   body = { rx = 7, ry = -6, sy = .97 }, head = { rx = 16, rz = 7, ry = -10 },
         armR = { rz = -22, rx = -28 }, armL = { rz = 22, rx = -28 }, calm = 100, joy = 0 },
  { 1.2, body = { rx = 5, ry = -3, sy = .995 }, head = { rx = 11, rz = 4, ry = -16 },
         armR = { rz = -18, rx = -32 }, armL = { rz = 18, rx = -32 } },
  { 1.6, body = { rx = 8, ry = -7, sy = .965 }, head = { rx = 18, rz = 8, ry = -8 } },
}

return M
