-- The title of 爆米花 when it opens.
return require("minigame.titles")(1)
