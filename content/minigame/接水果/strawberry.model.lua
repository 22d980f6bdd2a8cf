-- Catch fruit: the strawberry.
local kit = require "kit"
return kit.model { require("minigame.接水果.parts").strawberry(), quality = .35 }
