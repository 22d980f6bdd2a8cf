-- The duck: a customer. Bright yellow with an orange bill and feet, a tuft on top, a pink dress with a
-- Its look is content/cast/animals/duck.lua.
return require("kit").cast.character(require "cast.animals.duck")
