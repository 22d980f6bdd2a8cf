-- A fillet of eel, to be brushed.
local kit = require "kit"
return kit.model { require("food.japanese.board").eel() }
