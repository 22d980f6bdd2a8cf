-- The bear: a customer. Brown fur, a cream muzzle, a yellow shirt under blue dungarees.
-- Its look is content/cast/animals/bear.lua.
return require("kit").cast.character(require "cast.animals.bear")
