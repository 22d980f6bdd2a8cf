-- The title of 传送带切东西 when it opens.
return require("minigame.titles")(6)
