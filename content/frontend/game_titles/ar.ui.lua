-- The game carousel's titles in "ar".
return require("frontend.select_art").titles("ar")
