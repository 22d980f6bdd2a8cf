-- The dining room's door frame and mat, for a door whose leaf swings (see kit/room.lua).
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.door_frame() }
