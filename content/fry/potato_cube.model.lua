-- A cube of potato for the omelette.
local fry = require "fry.kit"
local kit = require "kit"
return kit.model { fry.potatoCube {} }
