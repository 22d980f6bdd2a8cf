-- The title of 切蔬菜 when it opens.
return require("minigame.titles")(5)
