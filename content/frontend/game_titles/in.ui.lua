-- The game carousel's titles in "in".
return require("frontend.select_art").titles("in")
