-- The kit: require "kit" and describe. Everything shared by model files lives here or below.
local kit = require "kit.base"
kit.food = require "kit.food"
return kit
