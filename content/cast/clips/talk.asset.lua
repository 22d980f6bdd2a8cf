-- Talking while seated: the sitting legs under a talking head and explaining hands.
local A, M = require "kit.anim", require "kit.moves"
return A.clip(A.over(M.sit, M.talk, "talk"))
