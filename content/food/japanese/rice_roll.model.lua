-- A roll of sushi rice.
local kit = require "kit"
return kit.model { require("food.japanese.board").riceRoll() }
