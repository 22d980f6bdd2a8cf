-- Two crumbs of crushed almond.
local kit = require "kit"
return kit.model { require("food.board").crushedAlmond() }
