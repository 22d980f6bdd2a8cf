-- The mouse: a customer. Soft grey with big round pink-lined ears, a pink nose, a yellow top with
-- Its look is content/cast/animals/mouse.lua.
return require("kit").cast.character(require "cast.animals.mouse")
