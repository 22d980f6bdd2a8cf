-- The bunny: a customer. Lilac, with long ears lined in pink, a pink top, blue trousers and a white scarf.
-- Its look is content/cast/animals/bunny.lua.
return require("kit").cast.character(require "cast.animals.bunny")
