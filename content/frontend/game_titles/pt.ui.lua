-- The game carousel's titles in "pt".
return require("frontend.select_art").titles("pt")
