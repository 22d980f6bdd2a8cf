-- The waiter's moves, as poses (see kit.anim). The book and the tray are held in front of the chest
-- (they ride on the body bone), so the arms reach to them.
local W = {}

local bookL = { rz = -58, ry = 78, rx = -28 }   -- the left hand holds the book up
local writeR = { rz = 52, ry = -80, rx = -22 }  -- the right hand writes on it

W.bookOpen = { "book_open", length = .6,
  { 0,   armL = { rz = 0, ry = 0, rx = 0 }, armR = { rz = 0, ry = 0, rx = 0 }, head = { rx = 0 }, joy = 0 },
  { .25, armL = { rz = -70, ry = 60, rx = -10 }, head = { rx = -6 }, joy = 60 },
  { .6,  armL = bookL, armR = writeR, head = { rx = 10 }, joy = 30 },
}
W.bookWrite = { "book_write", length = 1.2, loop = true, blinks = { .7 },
  { 0,   armL = bookL, armR = writeR, head = { rx = 10, rz = 0 }, calm = 0 },
  { .3,  armR = { rz = 56, ry = -74, rx = -26 }, head = { rx = 12, rz = 3 } },
  { .6,  armR = { rz = 50, ry = -84, rx = -20 }, head = { rx = 9, rz = -2 }, calm = 60 },
  { .9,  armR = { rz = 55, ry = -76, rx = -25 }, head = { rx = 11, rz = 2 }, calm = 0 },
}
W.bookClose = { "book_close", length = .8,
  { 0,   armL = bookL, armR = writeR, head = { rx = 10 }, joy = 0 },
  { .25, armR = { rz = 30, ry = -60, rx = -10 }, head = { rx = -4 } },
  { .5,  armL = { rz = -30, ry = 40, rx = -4 }, armR = { rz = 10, ry = 0 }, head = { rx = 6 }, joy = 80 },   -- a little nod
  { .8,  armL = { rz = 0, ry = 0, rx = 0 }, armR = { rz = 0, ry = 0, rx = 0 }, head = { rx = 0 }, joy = 20 },
}

local carryR = { rz = 44, ry = -72, rx = -6 }
local carryL = { rz = -30, ry = 60, rx = -6 }
W.take = { "take", length = .8,
  { 0,   armR = { rz = 0, ry = 0 }, armL = { rz = 0, ry = 0 }, body = { rx = 0 } },
  { .35, armR = { rz = 50, ry = -60, rx = -20 }, armL = { rz = -40, ry = 50, rx = -20 }, body = { rx = 10 } },
  { .8,  armR = carryR, armL = carryL, body = { rx = 0 }, joy = 60 },
}
W.carry = { "carry", length = 2, loop = true, blinks = { 1.1 },
  { 0,   armR = carryR, armL = carryL, body = { sy = 1 }, head = { rx = -4 } },
  { 1,   armR = { rz = 46, ry = -72, rx = -4 }, body = { sy = 1.02 }, head = { rx = -6 } },
}
W.carryWalk = { "carry_walk", length = .9, loop = true,
  { 0,    root = { y = -.004 }, body = { rx = 2 }, legR = { rx = -26 }, legL = { rx = 24 }, armR = carryR, armL = carryL },
  { .225, root = { y = .028 }, legR = { rx = 0 }, legL = { rx = 0 } },
  { .45,  root = { y = -.004 }, legR = { rx = 24 }, legL = { rx = -26 } },
  { .675, root = { y = .028 }, legR = { rx = 0 }, legL = { rx = 0 } },
}
W.serve = { "serve", length = 1.2,
  { 0,   armR = carryR, armL = carryL, body = { rx = 0 }, head = { rx = -4 }, joy = 40 },
  { .5,  armR = { rz = 30, ry = -70, rx = -10 }, armL = { rz = -30, ry = 70, rx = -20 }, body = { rx = 18 }, head = { rx = 12 } },
  { .9,  armR = { rz = 0, ry = 0, rx = 0 }, armL = { rz = 0, ry = 0, rx = 0 }, body = { rx = 6 }, joy = 100 },
  { 1.2, body = { rx = 0 }, head = { rx = 0 }, joy = 30 },
}
W.happyTalk = { "happy_talk", length = 1.6, loop = true, blinks = { .9 },
  { 0,   head = { rx = -6, rz = 4 }, armR = { rz = 10 }, armL = { rz = -10 }, joy = 80, calm = 0 },
  { .4,  head = { rx = -12, rz = -3 }, armR = { rz = 70, ry = -40 }, joy = 100 },
  { .8,  head = { rx = -4, rz = 5 }, armR = { rz = 50, ry = -40 }, calm = 60 },
  { 1.2, head = { rx = -10, rz = -4 }, armL = { rz = -60, ry = 40 }, calm = 0 },
}
W.bow = { "bow", length = 1.4,
  { 0,   body = { rx = 0 }, head = { rx = 0 }, armR = { rz = 0, rx = 0 }, armL = { rz = 0, rx = 0 }, calm = 0 },
  { .35, body = { rx = 24 }, head = { rx = 20 }, armR = { rz = -20, rx = -20 }, armL = { rz = 20, rx = -20 }, calm = 100 },
  { .9,  body = { rx = 22 }, head = { rx = 18 } },
  { 1.4, body = { rx = 0 }, head = { rx = 0 }, armR = { rz = 0, rx = 0 }, armL = { rz = 0, rx = 0 }, calm = 0 },
}
-- Putting on a new costume: a spin on the spot and arms flung up at the end.
W.twirl = { "twirl", length = 1.6,
  { 0,   root = { y = 0, ry = 0 }, body = { sy = 1 }, armR = { rz = 0 }, armL = { rz = 0 }, joy = 0 },
  { .2,  root = { y = -.03 }, body = { sy = .92 }, armR = { rz = -10 }, armL = { rz = 10 } },
  { .7,  root = { y = .12, ry = 360 }, body = { sy = 1.06 }, armR = { rz = 60 }, armL = { rz = -60 }, joy = 100 },
  { 1.0, root = { y = 0, ry = 360 }, body = { sy = .94 } },
  { 1.25, armR = { rz = 100 }, armL = { rz = -100 }, body = { sy = 1.03 } },
  { 1.6, root = { ry = 360 }, armR = { rz = 0 }, armL = { rz = 0 }, body = { sy = 1 }, joy = 40 },
}
return W
