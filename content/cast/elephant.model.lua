-- The elephant: a customer. Powder blue with big round ears, a short curled trunk, a little yellow hat
-- Its look is content/cast/animals/elephant.lua.
return require("kit").cast.character(require "cast.animals.elephant")
