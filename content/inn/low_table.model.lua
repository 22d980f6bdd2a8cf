-- The inn's low table, dark wood with a red runner across it (see inn/parts.lua).
local kit, P = require "kit", require "inn.parts"
return kit.model(P.lowTable { runner = P.lacquer })
