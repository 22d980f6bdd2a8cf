-- The game carousel's titles in "es".
return require("frontend.select_art").titles("es")
