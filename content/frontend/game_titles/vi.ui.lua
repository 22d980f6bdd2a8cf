-- The game carousel's titles in "vi".
return require("frontend.select_art").titles("vi")
