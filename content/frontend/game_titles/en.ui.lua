-- The game carousel's titles in "en".
return require("frontend.select_art").titles("en")
