-- A bed of red beans over the pot's water.
local kit = require "kit"
return kit.model { require("food.japanese.pot").beanBed(), quality = .6 }
