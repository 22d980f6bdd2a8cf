-- A nod: up a little first, down past the goal, and back.
local A = require "kit.anim"
return A.clip { "nod", length = 1,
  { 0,  head = { rx = 0 } },
  { .3, head = { rx = -6 } },
  { .6, head = { rx = 14 } },
  { .8, head = { rx = 10 } },
  { 1,  head = { rx = 0 } },
  blinks = { .45 },
}
