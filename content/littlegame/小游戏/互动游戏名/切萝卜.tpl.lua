-- The title of 切萝卜 when it opens.
return require("minigame.titles")(9)
