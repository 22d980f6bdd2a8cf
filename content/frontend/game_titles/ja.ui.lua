-- The game carousel's titles in "ja".
return require("frontend.select_art").titles("ja")
