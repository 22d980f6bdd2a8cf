-- The kit: require "kit" and describe. Everything shared by model files lives here or below.
local kit = require "kit.base"
kit.food = require "kit.food"
kit.kitchen = require "kit.kitchen"
kit.furniture = require "kit.furniture"
kit.face = require "kit.face"
kit.cast = require "kit.cast"
return kit
