-- The ground before the inn: the lawn, its stepping stones, the pavements and the road.
local street = require "outside.street"
return street.ground(street.town("japanese"))
