-- The inn's doorway, where the noren hangs (see inn/parts.lua).
local kit, P = require "kit", require "inn.parts"
return kit.model(P.doorFrame())
