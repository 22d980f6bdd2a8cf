-- The pine that grows up behind the inn at three stars.
local kit = require "kit"
return kit.model { require("map.building").japanese(3, "tree", "outside/japanese/grow/tree"), quality = .5 }
