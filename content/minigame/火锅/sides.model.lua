-- Hotpot: the bowls, the sauce and the chopsticks beside the pot.
local kit = require "kit"
return kit.model { require("minigame.火锅.parts").sides(), quality = .5 }
