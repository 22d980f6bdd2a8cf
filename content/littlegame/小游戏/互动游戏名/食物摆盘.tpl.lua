-- The title of 食物摆盘 when it opens.
return require("minigame.titles")(3)
