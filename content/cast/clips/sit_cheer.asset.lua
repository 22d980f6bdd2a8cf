-- Cheering from a chair: the arms fly up while the legs stay on the seat.
local A, M = require "kit.anim", require "kit.moves"
return A.clip(A.over(M.sit, M.cheerArms, "sit_cheer"))
