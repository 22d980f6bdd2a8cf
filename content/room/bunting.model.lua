-- The dining room's bunting (see kit/room.lua).
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.bunting() }
