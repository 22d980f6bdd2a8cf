-- The game carousel's titles in "zh".
return require("frontend.select_art").titles("zh")
