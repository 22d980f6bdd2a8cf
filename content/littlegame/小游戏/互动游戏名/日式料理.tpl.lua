-- The title of 日式料理 when it opens.
return require("minigame.titles")(2)
