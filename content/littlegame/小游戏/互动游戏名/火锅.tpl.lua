-- The title of 火锅 when it opens.
return require("minigame.titles")(8)
