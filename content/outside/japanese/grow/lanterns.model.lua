-- The lanterns the inn hangs under its upper eaves at three stars.
local kit = require "kit"
return kit.model { require("map.building").japanese(3, "lanterns", "outside/japanese/grow/lanterns"), quality = .5 }
