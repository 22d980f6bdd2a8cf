-- The dining room's plant (see kit/room.lua).
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.plant() }
