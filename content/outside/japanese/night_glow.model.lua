-- The inn's town at night: the houses' lit paper windows and the glowing lanterns on their posts.
local street = require "outside.street"
return street.nightGlow(street.town("japanese"))
