-- The dining room's door leaf, drawn about its hinge: its left edge stands at x = 0.
local kit = require "kit"
local room = require "kit.room"
return kit.model { kit.place({ .53, 0, 0 }, room.door_leaf()) }
