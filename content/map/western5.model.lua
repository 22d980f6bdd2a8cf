-- The western restaurant at 5 stars, on the world map and, three times its size, before the camera at the
-- star-up: at full quality, so its round door and the awning's shadow keep their curves there (see
-- map/building.lua).
local kit = require "kit"
local building = require "map.building"
return kit.model { building.western(5), quality = 1 }
