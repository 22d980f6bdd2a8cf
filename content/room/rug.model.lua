-- A round rug.
local kit = require "kit"
local room = require "kit.room"
return kit.model { room.rug(), ao = false }
