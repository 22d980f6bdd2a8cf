-- The game carousel's titles in "ru".
return require("frontend.select_art").titles("ru")
