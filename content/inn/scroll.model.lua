-- The inn's scroll (see inn/parts.lua).
local kit, P = require "kit", require "inn.parts"
return kit.model(P.scroll())
