-- The red-bean paste in the pot.
local kit = require "kit"
return kit.model { require("food.japanese.pot").beanPaste() }
