-- The dining room's hatch (see kit/room.lua).
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.hatch() }
