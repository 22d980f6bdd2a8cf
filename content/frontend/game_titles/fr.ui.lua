-- The game carousel's titles in "fr".
return require("frontend.select_art").titles("fr")
