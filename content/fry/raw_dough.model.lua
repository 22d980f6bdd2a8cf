-- A ring of doughnut dough for the fryer.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.dough {}, quality = .6 }
