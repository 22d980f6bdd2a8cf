-- The dining room's counter (see kit/room.lua).
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.counter() }
