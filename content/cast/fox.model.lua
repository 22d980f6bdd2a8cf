-- The fox: a customer. Orange with a white chin and pointed black-tipped ears, a blue hoodie, grey
-- Its look is content/cast/animals/fox.lua.
return require("kit").cast.character(require "cast.animals.fox")
