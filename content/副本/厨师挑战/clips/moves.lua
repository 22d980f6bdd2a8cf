-- The computer chefs' moves, on the cast's skeleton: the shared ones, the chef's challenge poses, and
-- their own stirring at the cart.
local A, M = require "kit.anim", require "kit.moves"
local chef = require "cast.chef.moves"

local moves = {
  idle = M.idle,
  walk = M.walk,
  opening = chef.opening,
  vs = chef.vs,
  hold = chef.hold,
  win = A.over(M.hop, M.cheerArms, "win"),
  lose = M.sulk,
  speak = A.over(M.idle, M.talk, "speak"),
  -- Showing its dish: a hop with both hands opening towards the cart.
  show = A.over(M.hop, { "show", length = 1.7,
    { 0, armR = { rz = 10, ry = 0 }, armL = { rz = -10, ry = 0 } },
    { .5, armR = { rz = 60, ry = -40 }, armL = { rz = -60, ry = 40 }, joy = 100 },
    { 1.3, armR = { rz = 56, ry = -44 }, armL = { rz = -56, ry = 44 } },
    { 1.7, armR = { rz = 10, ry = 0 }, armL = { rz = -10, ry = 0 }, joy = 40 },
  }, "show"),
}
-- Cooking at the cart: the pan hand shakes the pan in small tosses, the other stirs, the head follows.
moves.cook = { "cook", length = 1, loop = true, blinks = { .7 },
  { 0,   armR = { rz = 40, ry = -60, rx = 0 }, armL = { rz = -50, ry = 50 }, body = { rx = 6 }, head = { rx = 14, ry = -8 }, calm = 60 },
  { .25, armR = { rz = 52, ry = -56, rx = -12 }, armL = { rz = -44, ry = 62 }, head = { ry = 4 } },
  { .5,  armR = { rz = 38, ry = -62, rx = 6 }, armL = { rz = -52, ry = 46 }, body = { rx = 8 }, head = { ry = 8 }, calm = 0, joy = 40 },
  { .75, armR = { rz = 54, ry = -58, rx = -14 }, armL = { rz = -42, ry = 58 }, head = { ry = -2 } },
}
return moves
