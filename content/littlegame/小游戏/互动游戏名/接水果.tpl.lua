-- The title of 接水果 when it opens.
return require("minigame.titles")(4)
