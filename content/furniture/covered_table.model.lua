-- A table that is not open yet: its cloth plain, its two chairs turned up on it, legs in the air, backs
-- hanging over the edge, as a café closes for the night.
local kit = require "kit"
local F = kit.furniture
-- The chair's cushion top lies 0.2575 above its feet; turned over it rests on the cloth (0.448 high).
local rest = .448 + .2575
return kit.model {
  F.table { cloth = "cream", trim = "teal" },
  F.chair { color = "blue", place = { 0, rest, .33, rz = 180, ry = 180 } },
  F.chair { color = "green", place = { 0, rest, -.33, rz = 180 } },
  quality = .5,
}
