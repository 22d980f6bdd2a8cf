-- The game carousel's titles in "zht".
return require("frontend.select_art").titles("zht")
