-- The frog: a customer. A wide green head with eyes on top, a pale chin, a striped shirt, orange
-- Its look is content/cast/animals/frog.lua.
return require("kit").cast.character(require "cast.animals.frog")
