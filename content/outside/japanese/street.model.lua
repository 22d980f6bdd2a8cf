-- The inn's town round its houses: trees, lamps, the pavement's things, the fence and the mountain.
local street = require "outside.street"
return street.model(street.town("japanese"))
