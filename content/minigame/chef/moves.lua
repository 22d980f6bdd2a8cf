-- The mini-games' chef's own moves on the cast's skeleton: running turned towards either side (the
-- catch-fruit drag), the basket's wobble when a stone hits, and the conveyor's chop, bounce and daze,
-- each as long as the game waits on it (the girl's a little slower than the boy's).
local A, M = require "kit.anim", require "kit.moves"
local chef = require "cast.chef.moves"

local moves = {}

-- Running with the whole body turned by `ry` degrees (+ to the chef's right).
function moves.run(name, ry)
  local turn = { name, length = M.run.length, loop = true, { 0, root = { ry = ry } }, { M.run.length, root = { ry = ry } } }
  return chef.clip(A.over(M.run, turn, name))
end

-- Dazed by a stone or a bomb: the head circles, the body sways, the arms hang.
function moves.dizzy(name, length)
  local q = length / 4
  return chef.clip { name, length = length, loop = true,
    { 0,     head = { rz = 12, rx = 4 }, body = { rz = -5 }, armR = { rz = -8 }, armL = { rz = 8 }, calm = 100 },
    { q,     head = { rz = 0, rx = -8 }, body = { rz = 0, rx = 4 } },
    { 2 * q, head = { rz = -12, rx = 4 }, body = { rz = 5, rx = 0 } },
    { 3 * q, head = { rz = 0, rx = 10 }, body = { rz = 0, rx = -3 } },
    { length, head = { rz = 12, rx = 4 }, body = { rz = -5 }, armR = { rz = -8 }, armL = { rz = 8 }, calm = 100 },
  }
end

-- The knife held up and ready over the belt.
moves.cutIdle = { "cutIdle", length = 1.6, loop = true, blinks = { .8 },
  { 0,  armR = { rz = 70, ry = -40, rx = -30 }, body = { rx = 6 }, head = { rx = 8 } },
  { .8, armR = { rz = 76, ry = -40, rx = -34 }, body = { rx = 7, sy = 1.01 }, head = { rx = 9 } },
}

-- A chop: up, a quick fall onto the belt, and back up, in `length` seconds.
function moves.cut(name, length)
  return chef.clip { name, length = length, flow = false,
    { 0,             armR = { rz = 70, ry = -40, rx = -30 }, body = { rx = 6 }, head = { rx = 8 } },
    { length * .3,   armR = { rz = 110, ry = -40, rx = -50 }, body = { rx = 0 } },
    { length * .55,  armR = { rz = 25, ry = -40, rx = -10 }, body = { rx = 18 }, head = { rx = 16 }, joy = 80 },
    { length,        armR = { rz = 70, ry = -40, rx = -30 }, body = { rx = 6 }, head = { rx = 8 }, joy = 0 },
  }
end

-- The knife bounces off a hard thing: the arm springs back and the chef leans away, surprised.
function moves.bounce(name, length)
  return chef.clip { name, length = length, flow = false,
    { 0,             armR = { rz = 70, ry = -40, rx = -30 }, body = { rx = 6 } },
    { length * .3,   armR = { rz = 30, ry = -40, rx = -10 }, body = { rx = 16 } },
    { length * .5,   armR = { rz = 135, ry = -30, rx = -60 }, body = { rx = -10 }, head = { rx = -12 }, calm = 100 },
    { length,        armR = { rz = 70, ry = -40, rx = -30 }, body = { rx = 6 }, head = { rx = 8 }, calm = 0 },
  }
end

-- The chef comes on: a hop in with a wave.
moves.show = A.over(M.hop, { "show", length = 1.7,
  { 0, armR = { rz = -2 } }, { .5, armR = { rz = 130 }, joy = 100 }, { .8, armR = { rz = 110, ry = -20 } },
  { 1.1, armR = { rz = 130, ry = 10 } }, { 1.7, armR = { rz = -2, ry = 0 }, joy = 0 } }, "show")

return moves
