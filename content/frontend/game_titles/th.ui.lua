-- The game carousel's titles in "th".
return require("frontend.select_art").titles("th")
