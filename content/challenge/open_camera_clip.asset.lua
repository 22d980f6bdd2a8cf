-- The opening's camera move: from the whole stage in to the two cooks in the middle, over five seconds.
local T = require "kit.template"
local P = require "restaurant.poses"
local from = P.look("", { .6, 1.1, -.6 }, { 12, 180 }, 11, 24)._position
local to = P.look("", { 0, .75, 0 }, { 10, 180 }, 6.2, 22)._position
local function axis(i) return { { 0, from[i] }, { 5, to[i] } } end
return T.clip { name = "open_camera", length = 5,
  curves = { { "", "position.x", axis(1) }, { "", "position.y", axis(2) }, { "", "position.z", axis(3) },
             { "", "rotation.x", { { 0, 12 }, { 5, 10 } } } } }
