-- Half a tomato, its cut face drawn: what the knife leaves on the board.
local kit = require "kit"
return kit.model { kit.food.tomato { cut = true } }
