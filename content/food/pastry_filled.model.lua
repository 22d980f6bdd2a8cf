-- A square of puff pastry with its mince filling on it, as the step card shows it.
local kit = require "kit"
local board = require "food.board"
return kit.model { board.pastry(), kit.place({ 0, .0055, 0 }, board.pastryFilling()) }
