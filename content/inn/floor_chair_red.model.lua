-- A floor chair with a red cushion (see inn/parts.lua).
local kit, P = require "kit", require "inn.parts"
return P.model(P.floorChair { color = P.lacquer, tuft = "yellow" })
