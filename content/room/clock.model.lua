-- The dining room's clock (see kit/room.lua).
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.clock() }
