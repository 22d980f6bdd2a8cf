-- Panel 2 of the noren at the inn's door (see inn/parts.lua).
local kit, P = require "kit", require "inn.parts"
return kit.model(P.norenPanel(2))
