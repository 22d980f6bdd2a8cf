-- The dining room's window (see kit/room.lua).
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.window() }
