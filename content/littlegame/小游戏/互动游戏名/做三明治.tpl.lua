-- The title of 做三明治 when it opens.
return require("minigame.titles")(7)
