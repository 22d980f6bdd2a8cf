-- The dog: a customer. Sandy with floppy brown ears, a cream muzzle and a black nose, a green polo shirt
-- Its look is content/cast/animals/dog.lua.
return require("kit").cast.character(require "cast.animals.dog")
