-- An egg's yolk falling from the shell.
local kit = require "kit"
return kit.model { require("food.board").yolk() }
