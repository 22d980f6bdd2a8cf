-- A floor chair with an indigo cushion (see inn/parts.lua).
local kit, P = require "kit", require "inn.parts"
return P.model(P.floorChair { color = P.indigo, tuft = "white" })
