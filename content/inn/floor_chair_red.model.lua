-- A floor chair with a red cushion (see inn/parts.lua).
local kit, P = require "kit", require "inn.parts"
return kit.model(P.floorChair { color = P.lacquer, tuft = "yellow" })
