-- Cheering on the feet: a crouch and a hop under both arms flung up past the head.
local A, M = require "kit.anim", require "kit.moves"
return A.clip(A.over(M.hop, M.cheerArms, "cheer"))
