-- The game carousel's titles in "ko".
return require("frontend.select_art").titles("ko")
