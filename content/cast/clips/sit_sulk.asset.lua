-- Sulking in a chair.
local A, M = require "kit.anim", require "kit.moves"
return A.clip(A.over(M.sit, M.sulk, "sit_sulk"))
