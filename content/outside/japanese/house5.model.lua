-- House 5 of the inn's town (see outside/japanese_town.lua).
local street = require "outside.street"
return street.houseModel(5, street.town("japanese"))
