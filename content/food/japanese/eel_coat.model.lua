-- The sauce coat of an eel fillet.
local kit = require "kit"
return kit.model { require("food.japanese.board").eelCoat() }
