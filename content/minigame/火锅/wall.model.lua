-- Hotpot: the warm wall far behind the table.
local kit = require "kit"
return kit.model { require("minigame.火锅.parts").wall() }
