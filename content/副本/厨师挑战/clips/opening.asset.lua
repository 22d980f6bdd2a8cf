-- The computer chef's opening.
local A = require "kit.anim"
return A.clip(require("副本.厨师挑战.clips.moves").opening)
