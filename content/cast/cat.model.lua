-- The cat: a customer. Ginger with a cream muzzle and whiskers, a striped top, blue trousers and a tail.
-- Its look is content/cast/animals/cat.lua.
return require("kit").cast.character(require "cast.animals.cat")
